/*
 * Turns the argument list into a CommandLine value and composes the usage, version and error
 * texts. Parsing is one pass from left to right that either returns at once with Help, Version or
 * Error, or runs to the end and yields Run with the files and encoding gathered. Nothing here
 * prints or exits; that is left to the caller, who also passes in the locale values that choose
 * the language.
 */
#include "shell/command_line.h"

#include <string_view>

#ifndef MARVOLIN_VERSION
#error "the build defines MARVOLIN_VERSION"
#endif

namespace shell {

namespace {

// What one short option letter asks for.
CommandLine ShortOption(char letter) {
    if (letter == 'h') return {CommandLine::Action::Help, {}, {}};
    if (letter == 'V') return {CommandLine::Action::Version, {}, {}};
    // Only the deciding letter is reported, so "-xyz" gives the bad option "-x".
    return {CommandLine::Action::Error, {}, std::string("-") + letter};
}

}  // namespace

// An early return builds a fresh result and drops what was gathered: "a.txt --help b.txt" yields
// Help with no files.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        // The exact "--" must be tested before the "--" prefix further down, which would report it
        // as unknown. Once options is false every option test fails, so all later arguments, even
        // a second "--", become files.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--help") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (options && arg == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (options && arg.starts_with("--encoding=")) {
            // The name is whatever follows the "=". A repeated option replaces the earlier
            // encoding, and an unknown name is reported as the whole argument.
            line.encoding = tv::EncodingNamed(std::string_view(arg).substr(std::string_view("--encoding=").size()));
            if (!line.encoding) return {CommandLine::Action::Error, {}, arg};
        } else if (options && arg.starts_with("--")) {
            return {CommandLine::Action::Error, {}, arg};
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // Short options combine (-hV): the first letter decides, since
            // -h and -V each end the program at once.
            return ShortOption(arg[1]);
        } else {
            // A lone "-" and an empty argument also end up here, because the short-option test
            // needs more than one character.
            line.files.push_back(arg);
        }
    }
    return line;
}

bool RussianMessages(const std::string& lcAll, const std::string& lcMessages, const std::string& lang) {
    // The first non-empty value settles the answer even when it is not Russian: LC_ALL=C with
    // LANG=ru_RU.UTF-8 gives false.
    for (const std::string* value : {&lcAll, &lcMessages, &lang})
        if (!value->empty()) return value->starts_with("ru");
    return false;
}

// Both texts list the options that ParseCommandLine accepts, so a new option has to be added in
// three places.
std::string UsageText(bool russian) {
    if (russian)
        return "Использование: marvolin [ПАРАМЕТР]... [ФАЙЛ]...\n"
               "Полноэкранный справочник по технологии FidoNet с рабочим столом:\n"
               "окна редактора, буфер обмена, поиск и замена, калькулятор, календарь.\n"
               "\n"
               "Каждый ФАЙЛ открывается в окне редактора; имя с * или ? и имя каталога\n"
               "открывают диалог выбора файла.\n"
               "\n"
               "  -h, --help       показать эту справку и выйти\n"
               "  -V, --version    показать версию и выйти\n"
               "  --encoding=ИМЯ   файлы в кодировке ИМЯ (utf-8, cp866, koi8-r, cp1251,\n"
               "                   iso-8859-5), а не в угаданной по их байтам\n"
               "  --               дальше идут только имена файлов\n"
               "\n"
               "F1 в программе открывает справочник, Alt-X завершает работу.\n"
               "Подробнее: man marvolin\n";
    return "Usage: marvolin [OPTION]... [FILE]...\n"
           "A full-screen reader for a Russian reference on FidoNet technology, with a\n"
           "desktop around it: editor windows, clipboard, find and replace, calculator,\n"
           "calendar.\n"
           "\n"
           "Each FILE opens in an editor window; a name with * or ? and a directory name\n"
           "open the file dialog.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -V, --version    show the version and exit\n"
           "  --encoding=NAME  the files are in codeset NAME (utf-8, cp866, koi8-r,\n"
           "                   cp1251, iso-8859-5), not the one their bytes suggest\n"
           "  --               only file names follow\n"
           "\n"
           "In the program, F1 opens the reference and Alt-X quits.\n"
           "More: man marvolin\n";
}

// Adjacent literals are joined at compile time, so MARVOLIN_VERSION has to be defined as a quoted
// string.
std::string VersionText() { return "marvolin " MARVOLIN_VERSION "\n"; }

std::string BadOptionText(const std::string& option, bool russian) {
    if (russian)
        return "marvolin: неизвестный параметр «" + option + "»\nПодробнее: marvolin --help\n";
    return "marvolin: unknown option '" + option + "'\nTry 'marvolin --help' for more information.\n";
}

}  // namespace shell
