#include "random_texts.h"

#include <QStringList>

#include <span>

#include "dice.h"

namespace quarn::random_user {
namespace {

// Texts that have broken number readers before: empty, lone points and signs, two points,
// exponents beyond the 32-bit range, subnormals, spellings of infinity, other radixes, other
// scripts' digits, padding.
const char16_t *const kNastyTexts[] = {
    u"",
    u".",
    u"-",
    u"+",
    u"1.2.3",
    u"1e39",
    u"-1e39",
    u"3.4028235e38",
    u"3.4028236e38",
    u"1e-46",
    u"1e-45",
    u"-0",
    u"0",
    u"00",
    u"inf",
    u"-inf",
    u"nan",
    u"NaN",
    u"Infinity",
    u"1e",
    u"1e+",
    u"e5",
    u".e1",
    u"1d2",
    u"&H10",
    u"0x10",
    u"1,5",
    u" 5 ",
    u"\t7",
    u"+.5",
    u"5.",
    u"--1",
    u"1e308",
    u"1e-308",
    u"32767",
    u"32768",
    u"-32769",
    u"327.67",
    u"327.68",
    u"0.015",
    u"\u0663",
    u"\U0001D7D9",
    u"1\r\n2",
    u"\x7f",
    u"1\u00a0",
};

// What the lists offer and what the grade check takes or refuses.
const char16_t *const kNames[] = {
    u"C20",
    u"C25",
    u"C30",
    u"C35",
    u"C40",
    u"c20",
    u"c40",
    u"C45",
    u"Hpb235",
    u"HPB235",
    u"hpb235",
    u"HRB335",
    u"HRB400",
    u"hrb400",
    u" C20",
    u"C20 ",
    u"06",
    u"08",
    u"10",
    u"18",
    u"100",
    u"200",
    u"02",
    u"06",
    u"25",
    u"370",
    u"550",
};

const char16_t *const kChinese[] = {
    u"雨篷恒荷载",
    u"请先清空结果！",
    u"超筋",
    u"计算书",
    u"五",
    u"一点五",
    u"米",
    u"中",
    u"\U00020000",
};

const char16_t *const kFullWidth[] = {
    u"１２３",
    u"１．５",
    u"．",
    u"＋５",
    u"－３",
    u"１ｅ５",
    u"Ｃ２０",
    u"，",
    u"。",
    u"５　",
};

// What an input method commits when the engineer types digits with it switched on: ASCII digits
// and points, alone or beside full-width and Chinese characters.
const char16_t *const kAsciiCommits[] = {
    u"12.5",
    u"0.75",
    u"150",
    u"1２.5",
    u"5米",
    u"．5",
};

constexpr char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char16_t kNumberCharacters[] = u"0123456789.+-eE ";

template <std::size_t N> QString oneOf(Dice &dice, const char16_t *const (&texts)[N])
{
    return QString::fromUtf16(texts[dice.below(int(N))]);
}

QString digits(Dice &dice, int count)
{
    QString digits;
    digits.reserve(count);
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + dice.below(10));
    return digits;
}

// A number as typed: optional sign, digits, point, decimals and exponent, each by chance.
QString number(Dice &dice)
{
    QString text;
    if (dice.percent(20))
        text += dice.percent(50) ? u'-' : u'+';
    text += digits(dice, dice.between(dice.percent(15) ? 0 : 1, 6));
    if (dice.percent(50))
        text += u'.' + digits(dice, dice.between(0, 5));
    if (dice.percent(20)) {
        text += dice.percent(50) ? u'e' : u'E';
        if (dice.percent(40))
            text += dice.percent(50) ? u'-' : u'+';
        text += digits(dice, dice.between(0, 3));
    }
    return text;
}

QString scramble(Dice &dice, std::u16string_view alphabet, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(alphabet[std::size_t(dice.below(int(alphabet.size())))]);
    return text;
}

// Ten thousand characters, and now and then forty thousand: more than a box would hold if it
// kept Qt's default limit of 32 767.
QString longText(Dice &dice)
{
    const int kLength = dice.percent(10) ? 40000 : 10000;
    switch (dice.below(5)) {
    case 0:
        return QString(kLength, u'1');
    case 1:
        return digits(dice, kLength);
    case 2:
        return QString(kLength, u'中');
    case 3:
        return QStringLiteral("0.") + QString(kLength - 3, u'0') + u'1';
    default:
        return QString(kLength - 1, u'9') + u'e';
    }
}

QString ofKind(Dice &dice, int kind)
{
    switch (kind) {
    case 0:
        return number(dice);
    case 1:
        return oneOf(dice, kNastyTexts);
    case 2:
        return oneOf(dice, kNames);
    case 3:
        return scramble(dice, kLetters, dice.between(1, 8));
    case 4:
        return scramble(dice, kNumberCharacters, dice.between(1, 12));
    case 5:
        return oneOf(dice, kChinese);
    case 6:
        return oneOf(dice, kFullWidth);
    default:
        return longText(dice);
    }
}

// Numbers and nasty texts most often; a long text now and then, so that fields grow but slowly.
constexpr int kKindWeights[] = { 30, 20, 15, 8, 10, 6, 6, 2 };

// Typical values of each numeric field: the low and high end, and the decimals written.
struct Range
{
    const char16_t *field;
    int low;
    int high;
    int decimals;
};

// Scaled by 10^decimals: 5 to 100 with one decimal is 0.5 to 10.0.
constexpr Range kSensibleValues[] = {
    { u"Texthengz", 5, 100, 1 },
    { u"Texthuoz", 5, 50, 1 },
    { u"Textlen", 5, 30, 1 },
    { u"Texthd", 60, 250, 0 },
    { u"Textbhc", 10, 40, 0 },
    { u"Textjz", 0, 30, 1 },
    { u"Text2", 10, 60, 1 },
    { u"Text4", 0, 200, 1 },
    { u"Text8", 15, 50, 0 },
    { u"Combo3", 150, 400, 0 },
    { u"Combo4", 150, 600, 0 },
    { u"Combo5", 8, 32, 0 },
    { u"Combo6", 50, 300, 0 },
    { u"Combo7", 4, 20, 0 },
    { u"Combo8", 1, 9, 0 },
};

} // namespace

QString sensibleValue(Dice &dice, const QString &field)
{
    // The grades, with the slips an engineer makes now and then: lower case, a grade the lists
    // do not offer, a mistyped letter, a stray space.
    static const QStringList kConcrete = { u"C20"_qs, u"C25"_qs, u"C30"_qs, u"C35"_qs, u"C20"_qs,
        u"C25"_qs, u"C30"_qs, u"C35"_qs, u"c30"_qs, u"C40"_qs, u"C45"_qs, u"C 20"_qs };
    static const QStringList kSteel = { u"HPB235"_qs, u"HRB335"_qs, u"HRB400"_qs, u"HPB235"_qs,
        u"HRB335"_qs, u"HRB400"_qs, u"hrb335"_qs, u"Hrb400"_qs, u"HRB500"_qs };
    if (field == u"Combo1")
        return kConcrete.at(dice.below(int(kConcrete.size())));
    if (field == u"Combo2")
        return kSteel.at(dice.below(int(kSteel.size())));
    for (const Range &r : kSensibleValues) {
        if (field != QStringView(r.field))
            continue;
        const int scaled = dice.between(r.low, r.high);
        if (r.decimals == 0)
            return QString::number(scaled);
        return QString::number(scaled / 10) + u'.' + QString::number(scaled % 10);
    }
    return {};
}

QString randomText(Dice &dice)
{
    const QString text = ofKind(dice, dice.weighted(kKindWeights));
    // Now and then two kinds run together, as when a paste lands next to what was there.
    if (dice.percent(10))
        return text + ofKind(dice, dice.weighted(kKindWeights));
    return text;
}

QString randomCommittedText(Dice &dice)
{
    switch (dice.below(3)) {
    case 0:
        return oneOf(dice, kChinese);
    case 1:
        return oneOf(dice, kFullWidth);
    default:
        return oneOf(dice, kAsciiCommits);
    }
}

} // namespace quarn::random_user
