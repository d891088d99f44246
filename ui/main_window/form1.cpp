#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/beam_design.h"
#include "engine/input_error.h"
#include "engine/slab_design.h"
#include "text/calculation_sheet.h"
#include "text/number_text.h"
#include "ui/about_window/frmabout.h"
#include "ui/contact_details.h"
#include "ui/main_window/client_area.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/input_rules/install_input_rules.h"
#include "ui/main_window/over_reinforcement_box.h"
#include "ui/main_window/sheet_box.h"
#include "ui/main_window/system_colours.h"
#include "ui/main_window/window_builder.h"
#include "ui/main_window/window_fields.h"
#include "ui/message_service.h"

using namespace quarn;
using namespace quarn::main_window;
using quarn::NumberText::FormatSingle;
using quarn::NumberText::ParseSingle;

namespace {

// The caption field that names each field a command reads as a number; a message about the
// field quotes the caption as laid out.
constexpr std::pair<std::string_view, std::string_view> kCaptionOfField[] = {
    { "Texthengz", "Text1_0" },
    { "Texthuoz", "Text1_1" },
    { "Textlen", "Text1_2" },
    { "Texthd", "Text1_3" },
    { "Textjz", "Text1_4" },
    { "Textbhc", "Text1_7" },
    { "Combo3", "Text1_14" },
    { "Combo4", "Text1_13" },
    { "Text2", "Text1_15" },
    { "Text4", "Text1_16" },
    { "Text8", "Text1_19" },
};

std::string_view captionOf(std::string_view field)
{
    for (const auto &[name, caption] : kCaptionOfField)
        if (name == field)
            return FindControl(caption)->firstText;
    return field;
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

Form1::Form1(QWidget *parent, MessageService *messages)
    : QMainWindow(parent)
    , ownedMessages_(messages ? nullptr : std::make_unique<MessageBoxService>())
    , messages_(messages ? *messages : *ownedMessages_)
    , overReinforcement_(std::make_unique<OverReinforcementBox>(messages_, this))
{
    setObjectName(QString::fromLatin1(kWindowName.data(), kWindowName.size()));
    setWindowTitle(QString::fromLatin1(kWindowCaption.data(), kWindowCaption.size()));

    // Controls sit at fixed places on the client area: resizing the window moves nothing.
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    BuildControls(client);
    BuildMenus(menuBar());
    ApplyTabOrder(client);
    connectCommands();
    load();

    resize(pixels(kClientArea.width), pixels(kClientArea.height) + menuBar()->sizeHint().height());
    control<QWidget>("Texthengz")->setFocus();
    installInputRules(*this, messages_);
}

Form1::~Form1()
{
    // The controls, and whatever watches them, go while the message service they may use is
    // still there.
    delete takeCentralWidget();
}

QString Form1::sheetText() const
{
    return sheet()->sheetText();
}

// Before the window is first shown, the caption fields Text1_0 … Text1_22 are drawn flat, without
// a border, on button face, so that they read as labels; the last three stay sunken and white.
void Form1::load()
{
    for (int index = 0; index < kFlatCaptionCount; ++index) {
        auto *caption = control<QLineEdit>(CaptionName(index).c_str());
        caption->setFrame(false);
        PaintBackground(caption, ColourRole::ButtonFace);
    }
}

void Form1::connectCommands()
{
    // A button and a menu item run the same command; only the button takes the focus first.
    static constexpr std::pair<const char *, void (Form1::*)()> kCommands[] = {
        { "Command1", &Form1::calculate },
        { "mnujs", &Form1::calculate },
        { "Command2", &Form1::clear },
        { "mnurnw", &Form1::clear },
        { "mnuext", &Form1::exitWithConfirmation },
        { "mnuabt", &Form1::showAbout },
        { "mnuad", &Form1::showAuthor },
    };
    for (const auto &[source, command] : kCommands) {
        if (auto *button = control<QAbstractButton>(source))
            connect(button, &QAbstractButton::clicked, this, command);
        else
            connect(control<QAction>(source), &QAction::triggered, this, command);
    }
}

void Form1::calculate()
{
    // 1. The six slab inputs. One that is not a number stops the command before anything changes.
    SlabInputs in;
    if (!readSingle("Texthengz", in.g) || !readSingle("Texthuoz", in.q)
        || !readSingle("Textlen", in.L) || !readSingle("Texthd", in.h)
        || !readSingle("Textbhc", in.c) || !readSingle("Textjz", in.P))
        return;

    // 2. The results of the last calculation are still shown: the engineer clears them first.
    if (!fieldText("Text6").empty()) {
        messages_.show(
            this, QStringLiteral("请先清空结果！"), QStringLiteral("错误"), MessageButtons::Ok);
        return;
    }

    // 3–4. The moment and shear at the root are shown before the grade lists are read.
    const auto actions = ComputeSlabActions(in);
    if (!actions)
        return reportDesignError(actions.error());
    setFieldText("Text6", FormatSingle(actions->M));
    setFieldText("Text7", FormatSingle(actions->V));

    // 5–6. The grade names as they stand, matched exactly.
    in.concreteGrade = fieldText("Combo1");
    in.steelGrade = fieldText("Combo2");
    const auto strengths = LookUpStrengths(in.concreteGrade, in.steelGrade);
    if (!strengths)
        return reportDesignError(strengths.error());

    // 7–9. An over-reinforced slab shows its box here and carries on with no steel area.
    const auto steel = ComputeSlabSteel(in, *actions, *strengths, *overReinforcement_);
    if (!steel)
        return reportDesignError(steel.error());
    const SlabResults results { *actions, *strengths, *steel };
    const SlabResultTexts texts = MakeSlabResultTexts(results);
    control<QLineEdit>("Textro")->setToolTip(fromStd(steel->rhoMinNote));

    // 10.
    setFieldText("Textjspjl", texts.actualRatio);
    setFieldText("Textro", texts.minimumRatio);
    setFieldText("Textas", texts.steelArea);

    // 11. The slab section replaces whatever the sheet holds.
    sheet()->setSheetText(fromStd(SlabSection(in, results)));

    // 12. The beam carries the slab's shear as its line load.
    quarn(actions->V, strengths->fc);
}

void Form1::quarn(float vl, float fca)
{
    BeamInputs in;
    in.vl = vl;
    in.fca = fca;

    // 1–3. The lists give millimetres; the beam works in metres, stored as 32-bit floats.
    float widthMm = 0;
    float heightMm = 0;
    if (!readSingle("Combo3", widthMm))
        return;
    in.b = MillimetresToMetres(widthMm);
    if (!readSingle("Combo4", heightMm))
        return;
    in.hb = MillimetresToMetres(heightMm);
    if (!readSingle("Text2", in.L0) || !readSingle("Text4", in.Pa))
        return;

    // 4–7. The mid-span moment is shown before the cover is read.
    const auto actions = ComputeBeamActions(in);
    if (!actions)
        return reportDesignError(actions.error());
    setFieldText("Text3", FormatSingle(actions->Mb));

    // 8–10. An over-reinforced beam shows its box and carries on with no steel area.
    if (!readSingle("Text8", in.cb))
        return;
    const auto Asb = ComputeBeamSteel(in, *actions, *overReinforcement_);
    if (!Asb)
        return reportDesignError(Asb.error());
    setFieldText("Text5", FormatSingle(*Asb));

    // 11. The beam section follows the slab section the box holds.
    const BeamResults results { *actions, *Asb };
    sheet()->setSheetText(sheet()->sheetText() + fromStd(BeamSection(in, results)));
}

void Form1::clear()
{
    // The beam results, the provided reinforcement and the tooltip of Textro stay as they are.
    for (const char *field : { "Text6", "Text7", "Textas", "Textjspjl", "Textro" })
        setFieldText(field, {});
    sheet()->setSheetText({});
}

void Form1::exitWithConfirmation()
{
    const auto answer = messages_.show(
        this, QStringLiteral("确认要退出吗?"), QStringLiteral("确认"), MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok)
        close();
}

void Form1::showAbout()
{
    // Hidden, not closed: every field keeps its text until the About window shows it again.
    frmAbout::open(this);
    focusBeforeAbout_ = focusWidget();
    hide();
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window system may still activate this window after it was hidden (when a menu closes,
    // say), and Qt then hands the focus of the hidden window to the next control, past the
    // checks that run when the focus leaves a grade list or the length. The engineer comes back
    // to the control the focus was in.
    if (focusBeforeAbout_)
        focusBeforeAbout_->setFocus(Qt::OtherFocusReason);
    focusBeforeAbout_ = nullptr;
}

void Form1::showAuthor()
{
    messages_.show(
        this, QString::fromUtf8(kAuthorMessage), QStringLiteral("作者"), MessageButtons::Ok);
}

std::string Form1::fieldText(const char *field) const
{
    return FieldText(*this, field).toStdString();
}

void Form1::setFieldText(const char *field, const std::string &text)
{
    SetFieldText(*this, field, fromStd(text));
}

bool Form1::readSingle(const char *field, float &value)
{
    const auto number = ParseSingle(fieldText(field));
    if (number) {
        value = *number;
        return true;
    }
    const DesignError error = InvalidNumber(captionOf(field), number.error());
    messages_.show(this, fromStd(error.message), InputErrorTitle(), MessageButtons::Ok);
    return false;
}

void Form1::reportDesignError(const DesignError &error)
{
    messages_.show(this, fromStd(error.message), DesignErrorTitle(), MessageButtons::Ok);
}

SheetBox *Form1::sheet() const
{
    return control<SheetBox>("jss");
}
