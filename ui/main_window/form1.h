// The main window: the canopy slab and beam fields, the calculation sheet and the commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

#include "controls/command_table.h"
#include "ui/main_window/window_widgets.h"

namespace quarn {
class MessageService;
}

namespace quarn::main_window {

class SheetBox;
class WidgetPort;

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    // Every message box of the window goes through messages; nullptr means the real modal box.
    explicit Form1(QWidget *parent = nullptr, quarn::MessageService *messages = nullptr);
    ~Form1() override;

    // A control as built, for example control<QLineEdit>(Field::Texthengz); nullptr when it is
    // not of that kind.
    template <class T> T *control(controls::ControlId id) const { return widgets_.control<T>(id); }
    // The action of a menu title or item.
    QAction *action(controls::MenuItem item) const { return widgets_.action(item); }

    // The service that shows the window's message boxes.
    quarn::MessageService &messages() const { return messages_; }

    // The calculation sheet exactly as the box holds it, its lines ending in CRLF.
    QString sheetText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void flattenCaptionFields();
    void connectCommands();
    // Runs a command of the buttons and the menu.
    void run(controls::Command command);
    void exitWithConfirmation();
    void showAbout();

    SheetBox *sheet() const;

    std::unique_ptr<quarn::MessageService> ownedMessages_;
    quarn::MessageService &messages_;
    // Every control and menu item, as the builder made them.
    WindowWidgets widgets_;
    // The commands read and write the fields through it.
    std::unique_ptr<WidgetPort> port_;
    // The control that had the focus when the About window replaced this one.
    QPointer<QWidget> focusBeforeAbout_;
};

} // namespace quarn::main_window
