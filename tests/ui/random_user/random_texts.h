// The texts a randomised user pastes or commits through an input method.
#pragma once

#include <QString>

namespace quarn::random_user {

class Dice;

// One text of a kind chosen at random: numbers as engineers write them and as they mistype them,
// signs, points and exponents, letters, grade names and list entries, Chinese, full-width forms,
// control characters, and texts of 10 000 characters.
QString randomText(Dice &dice);

// A value an engineer would enter into the field named field (a load, a length, a size, a bar
// diameter or count, a grade name), or nothing for a field that takes none.
QString sensibleValue(Dice &dice, const QString &field);

// A short text for an input method to commit: Chinese or full-width characters, or ASCII digits
// and points among them.
QString randomCommittedText(Dice &dice);

} // namespace quarn::random_user
