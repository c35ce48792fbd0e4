/*
 * Switches LC_CTYPE for the whole process, then reads the codeset from it.
 */
#include "tv/system/os/locale_codeset.h"

#include <clocale>

#include <langinfo.h>

namespace tv {

std::string LocaleCodeset() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
}

}  // namespace tv
