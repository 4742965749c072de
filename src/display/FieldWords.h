#pragma once
// Words for the codes of the field tables: what the editors, the printed
// report and the command line show for a field, in either language. A field
// shown with a list gives the list's entries and the entry of a code; a
// check box its ON/OFF word; texts, frequencies and squelch codes their
// shown form.
#include <string>
#include <string_view>
#include <vector>

#include "codec/Document.h"
#include "codec/FieldTable.h"
#include "display/ChannelCellText.h"

namespace vrt {

// The entries of the list a field is shown with, in the editor's order;
// empty for a field without a list (texts, frequencies, codes, check boxes).
std::vector<std::string> FieldItems(const FieldDef& field, const Document& doc, int language);
// The entry of that list that shows a number, or -1.
int FieldItemIndex(const FieldDef& field, const Document& doc, long code);

// The word for one value: `no` is the channel or entry number.
std::string FieldWord(const Document& doc, int language, const FieldDef& field, int no,
                      const FieldCode& code);
inline std::string FieldWord(const Document& doc, int language, const FieldValue& value) {
    return FieldWord(doc, language, *value.Field, value.No, value.Code);
}
// The word for a field of the document's working record by name; empty for
// an unknown field or an entry not in use.
std::string FieldWordOf(const Document& doc, int language, std::string_view name, int no = 0);

// The channel grid column that shows a channel field, or nothing.
std::optional<ChannelColumn> ColumnOf(const FieldDef& field);

// Record bytes (Latin-1, as typed into the editors) as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace vrt
