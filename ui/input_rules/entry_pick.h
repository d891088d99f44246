// Runs an action each time the user picks an entry of an editable list, and at no other time.
#pragma once

#include <QObject>

#include <functional>

class QComboBox;

namespace quarn::input_rules {

// A pick is the mouse or the keyboard choosing an entry in the open list, an arrow or page key
// stepping to another entry of the closed list, or a turn of the wheel over it. The list also
// reports an entry as chosen when Enter is pressed, or the focus leaves it, while its typed text
// equals an entry; that is typing, not a pick, and runs nothing. Neither does setting the text or
// the entry from code.
//
// The list reports a choice without saying what caused it, so the watcher notes the user's last
// key, press or wheel turn on the list and its drop-down, and takes a reported choice as a pick
// only when that last input was one that picks. The drop-down is watched from the moment it is
// first made ready to show, so the list need not build it before the user opens it.
class EntryPick final : public QObject
{
public:
    EntryPick(QComboBox &list, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chosen();
    // Starts watching the drop-down that the list has just made ready to show.
    void watchDropDown(QObject *popup);

    QComboBox &list_;
    QObject *dropDown_ = nullptr;
    QObject *dropDownArea_ = nullptr;
    std::function<void()> action_;
    bool picking_ = false;
};

} // namespace quarn::input_rules
