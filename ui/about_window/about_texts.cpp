#include "ui/about_window/about_texts.h"

#include "ui/contact_details.h"
#include "ui/qt_text.h"

namespace quarn::about_window {

namespace {

// The spaces stand as written: two after the first phrase, three before the contact heading.
constexpr char kDescriptionStart[]
    = "用于计算悬挑雨篷的弯矩、剪力及配筋  后继版本将陆续加入雨篷梁的抗弯及抗扭验算。"
      "由于本软件还不成熟，敬请各用户多提宝贵意见，本人不胜感激。   我的联系方法：";

// The contact details follow the heading after this many spaces.
constexpr int kSpacesBeforeContact = 22;

} // namespace

QString PictureName()
{
    return FromUtf8(kTitle) + FromUtf8(" 图标");
}

QString Description()
{
    return FromUtf8(kDescriptionStart) + QString(kSpacesBeforeContact, u' ')
        + FromUtf8(kAboutContactLine);
}

} // namespace quarn::about_window
