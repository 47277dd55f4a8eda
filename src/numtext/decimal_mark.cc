// The decimal separator of number texts, and where the user's locale says it is.
#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace terrak {
namespace {

// Set on the user-interface thread only; atomic so that a read from another thread is still
// no data race. A relaxed load costs a plain move on x86.
std::atomic<char> decimal_mark{'.'};

#ifndef _WIN32
// Languages whose usual decimal separator is a comma (CLDR), for a locale that is named but not
// installed: a fresh system has only C.UTF-8, yet a Russian user still types "1,5". Regional
// variants that use a point (de_CH, es_MX) are not told apart.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn",
    "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tg", "tr", "uk", "uz", "vi",
};

// The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, as the C library looks
// them up for the numeric category.
std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

// "ru_RU.UTF-8@xyz" -> "ru".
std::string_view LanguageOf(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@"));
}

char MarkOfLanguage(std::string_view language) {
  return std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages), language) !=
                 std::end(kCommaLanguages)
             ? ','
             : '.';
}
#endif

}  // namespace

char DecimalMark() {
  return decimal_mark.load(std::memory_order_relaxed);
}

void SetDecimalMark(char mark) {
  decimal_mark.store(mark, std::memory_order_relaxed);
}

#ifdef _WIN32
// Windows keeps the separator in the user's regional settings, not in the environment.
char DecimalMarkFromLocale() {
  wchar_t separator[4];
  // The count includes the closing null: 2 is a separator of one character.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) == 2 &&
      separator[0] > 0 && separator[0] < 0x80) {
    return static_cast<char>(separator[0]);
  }
  return '.';
}
#else
char DecimalMarkFromLocale() {
  const std::string name = NumericLocaleName();
  if (name.empty()) return '.';  // no setting: the C locale

  // A locale object of its own, so the process locale (and with it printf) stays "C".
  if (locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{})) {
    const std::string_view radix = nl_langinfo_l(RADIXCHAR, locale);
    // A separator of more than one byte (the Arabic one) cannot be a single mark.
    const char mark = radix.size() == 1 ? radix[0] : '.';
    freelocale(locale);
    return mark;
  }
  return MarkOfLanguage(LanguageOf(name));
}
#endif

}  // namespace terrak
