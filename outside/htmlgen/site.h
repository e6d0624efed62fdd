#pragma once

#include "outside/htmlgen/catalog_source.h"
#include "outside/htmlgen/html_text.h"
#include "outside/htmlgen/site_folder.h"
#include "outside/htmlgen/site_texts.h"

namespace spinfolio::htmlgen {

/// What every part of an export works with: the target folder, the catalog it reads, the
/// conversion of its texts and the texts of the pages' language.
struct Site {
  SiteFolder& folder;
  const CatalogSource& catalog;
  CatalogText& catalogText;
  const SiteTexts& texts;
};

}  // namespace spinfolio::htmlgen
