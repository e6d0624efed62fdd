#pragma once

#include <system_error>

#include "outside/htmlgen/site_request.h"

namespace spinfolio::htmlgen {

/// Writes the static site of an export into its target folder: the stylesheet, the photos and
/// their thumbnails, a page (or numbered pages) per disc and the index page; a one-disc site's
/// index is that disc's first page. Each file is written beside its target and renamed over it;
/// nothing else in the folder is touched. The system's reason of the first failure: EINVAL for a
/// request that names discs the catalog does not have or a folder that is empty, ENOENT for a
/// catalog without a disc list or a missing target folder, and whatever reading or writing met.
std::error_code ExportSite(const SiteRequest& request);

}  // namespace spinfolio::htmlgen
