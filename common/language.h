#pragma once

namespace spinfolio {

/// The language the program speaks. The values are those stored in the settings file and passed
/// to the outside libraries.
enum class Language : int { English = 0, Polish = 1 };

/// The language stored as an index (0 English, 1 Polish); anything else reads as Polish, the
/// language the windows are designed in.
constexpr Language LanguageOf(int index) {
  return index == 0 ? Language::English : Language::Polish;
}

constexpr int IndexOf(Language language) { return static_cast<int>(language); }

}  // namespace spinfolio
