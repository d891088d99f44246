// The main window: the canopy slab and beam fields, the calculation sheet and the commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

namespace quarn {
class MessageService;
class OverReinforcementNotifier;
struct DesignError;
namespace main_window {
class SheetBox;
}
} // namespace quarn

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    // Every message box of the window goes through messages; nullptr means the real modal box.
    explicit Form1(QWidget *parent = nullptr, quarn::MessageService *messages = nullptr);
    ~Form1() override;

    // A control by its name, for example control<QLineEdit>("Texthengz"); nullptr when there is
    // no control of that name and kind.
    template <class T> T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }

    // The service that shows the window's message boxes.
    quarn::MessageService &messages() const { return messages_; }

    // The calculation sheet exactly as the box holds it, its lines ending in CRLF.
    QString sheetText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void connectCommands();

    // The commands of the buttons and the menu.
    void calculate();
    void clear();
    void exitWithConfirmation();
    void showAbout();
    void showAuthor();

    // The beam over the opening, carrying the slab's shear vl on concrete of strength fca.
    void quarn(float vl, float fca);

    std::string fieldText(const char *field) const;
    void setFieldText(const char *field, const std::string &text);
    // The number the field shows; otherwise a message box naming the field, and false.
    bool readSingle(const char *field, float &value);
    void reportDesignError(const quarn::DesignError &error);
    quarn::main_window::SheetBox *sheet() const;

    std::unique_ptr<quarn::MessageService> ownedMessages_;
    quarn::MessageService &messages_;
    std::unique_ptr<quarn::OverReinforcementNotifier> overReinforcement_;
    // The control that had the focus when the About window replaced this one.
    QPointer<QWidget> focusBeforeAbout_;
};
