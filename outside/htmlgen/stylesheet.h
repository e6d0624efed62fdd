#pragma once

#include <string_view>

namespace spinfolio::htmlgen {

/// The site's one stylesheet, style.css: quiet panels on the program's page blue under a title
/// bar in its title blue.
extern const std::string_view kStylesheetText;

}  // namespace spinfolio::htmlgen
