#include "ui/main_window/input_rules/provided_steel.h"

#include <QWidget>

#include <optional>
#include <string>

#include "engine/design_result.h"
#include "engine/input_error.h"
#include "engine/provided_reinforcement.h"
#include "text/number_text.h"
#include "ui/main_window/window_fields.h"
#include "ui/message_service.h"

namespace quarn::input_rules {
namespace {

using main_window::FieldText;
using main_window::SetFieldText;

// A field the operations read, and how a message names it. The bar lists share the one caption
// "实配钢筋" in each row, so the message says which list of the bar set is meant.
struct Field
{
    const char *control;
    const char *caption;
};

constexpr Field kSlabBarDiameter { "Combo7", "板实配钢筋直径(mm)" };
constexpr Field kSlabBarSpacing { "Combo6", "板实配钢筋间距(mm)" };
constexpr Field kSlabThickness { "Texthd", "雨逢板厚度(mm)" };
constexpr Field kBeamBarCount { "Combo8", "梁实配钢筋根数" };
constexpr Field kBeamBarDiameter { "Combo5", "梁实配钢筋直径(mm)" };
constexpr Field kBeamHeight { "Combo4", "雨篷梁高h(mm)" };
constexpr Field kBeamCover { "Text8", "保护层厚度(mm)" };
constexpr Field kBeamWidth { "Combo3", "雨篷梁宽b(mm)" };
constexpr Field kBeamArea { "Text11", "梁实配钢筋面积As(mm2)" };

// One operation on the window: reads fields, stops at the first failure with its message.
class Operation
{
public:
    Operation(QWidget &window, MessageService &messages)
        : window_(window)
        , messages_(messages)
    { }

    template <typename T>
    std::optional<T> read(const Field &field, Parsed<T> (*parse)(std::string_view))
    {
        const Parsed<T> value = parse(FieldText(window_, field.control).toStdString());
        if (!value)
            return fail(InvalidNumber(field.caption, value.error()), InputErrorTitle());
        return *value;
    }

    template <typename T> std::optional<T> check(const DesignResult<T> &result)
    {
        if (!result)
            return fail(result.error(), DesignErrorTitle());
        return *result;
    }

    void write(const char *control, const std::string &text)
    {
        SetFieldText(window_, control, QString::fromStdString(text));
    }

private:
    std::nullopt_t fail(const DesignError &error, const QString &title)
    {
        messages_.show(&window_, QString::fromStdString(error.message), title, MessageButtons::Ok);
        return std::nullopt;
    }

    QWidget &window_;
    MessageService &messages_;
};

} // namespace

void ProvidedSlabSteel(QWidget &window, MessageService &messages)
{
    using namespace NumberText;
    Operation op(window, messages);
    const auto d = op.read(kSlabBarDiameter, ParseSingle);
    if (!d)
        return;
    const auto s = op.read(kSlabBarSpacing, ParseSingle);
    if (!s)
        return;
    const auto Asp = op.check(ProvidedSlabArea(*d, *s));
    if (!Asp)
        return;
    op.write("Text10", FormatSingle(*Asp));
    // The thickness is read only now, so a bad one leaves the new area beside the old ratio.
    const auto h = op.read(kSlabThickness, ParseDouble);
    if (!h)
        return;
    const auto rhoP = op.check(ProvidedSlabRatio(*Asp, *h));
    if (!rhoP)
        return;
    op.write("Textjspjl", ProvidedSlabRatioText(*rhoP));
}

void ProvidedBeamSteel(QWidget &window, MessageService &messages)
{
    using namespace NumberText;
    Operation op(window, messages);
    const auto n = op.read(kBeamBarCount, ParseShort);
    if (!n)
        return;
    const auto d = op.read(kBeamBarDiameter, ParseSingle);
    if (!d)
        return;
    const auto Asp = op.check(ProvidedBeamArea(*n, *d));
    if (!Asp)
        return;
    op.write("Text11", FormatSingle(*Asp));
    const auto H = op.read(kBeamHeight, ParseSingle);
    if (!H)
        return;
    const auto cb = op.read(kBeamCover, ParseSingle);
    if (!cb)
        return;
    const auto B = op.read(kBeamWidth, ParseSingle);
    if (!B)
        return;
    // The ratio uses the area as the field shows it, to 7 significant digits, not the stored one.
    const auto displayedArea = op.read(kBeamArea, ParseSingle);
    if (!displayedArea)
        return;
    const auto rhoP = op.check(ProvidedBeamRatio(*displayedArea, *H, *cb, *B));
    if (!rhoP)
        return;
    op.write("Text9", ProvidedBeamRatioText(*rhoP));
}

} // namespace quarn::input_rules
