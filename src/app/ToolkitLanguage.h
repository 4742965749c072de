#pragma once
// The toolkit's own words (the buttons of a message box, the file dialog)
// follow the interface language, as a Chinese system shows them in Chinese.
namespace vrt {

void ApplyToolkitLanguage(int language);

}  // namespace vrt
