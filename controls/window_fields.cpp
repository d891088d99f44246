#include "controls/window_fields.h"

#include "controls/window_controls.h"

namespace quarn::controls {

namespace {

enum class Reader { Message, ScreenReader };

// A message tells the two lists of a bar set, and the two "As(mm2)" fields, apart by words around
// the caption; a screen reader, which reads the field in its place on the window, takes only what
// follows the caption, after a space.
std::string NameFor(Field field, Reader reader)
{
    const FieldRow &row = RowOf(field);
    if (!row.caption)
        return std::string(
            reader == Reader::Message ? NameOf(field) : RowOf(Frame::Frame1).caption);
    const bool spoken = reader == Reader::ScreenReader;
    std::string name(spoken ? std::string_view() : row.messagePrefix);
    name.append(RowOf(*row.caption).text);
    if (spoken && !row.captionDetail.empty())
        name.append(" ");
    name.append(row.captionDetail);
    return name;
}

} // namespace

std::string MessageNameOf(Field field)
{
    return NameFor(field, Reader::Message);
}

std::string SpokenNameOf(Field field)
{
    return NameFor(field, Reader::ScreenReader);
}

} // namespace quarn::controls
