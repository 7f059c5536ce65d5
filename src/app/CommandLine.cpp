// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "app/Translations.h"
#include "commands/Session.h"

namespace quorvel {

namespace {

// Reads the arguments in two passes. answerInfoOption works on the raw argv before an application
// exists, so it has to recognise Qt's options as well in order to step over them. takeCommandLine
// works on what Qt has left and turns it into a StartRequest, changing the working folder last.
// Both passes sort arguments by the same rules, so an option added to argumentsTaken must be added
// to takeCommandLine too, or the second pass refuses what the first let through.
constexpr char UserFolderOption[] = "--user-folder";
constexpr char HighContrastOption[] = "--high-contrast";

// Lookups use this constant, while each QT_TRANSLATE_NOOP repeats the same text as a literal for
// the tool that collects the strings. If the two differ, no translation is found and the English
// text is shown.
constexpr char Context[] = "quorvel::CommandLine";

// The macro only marks the text; translation happens where it is printed. The whole English text
// is the lookup key, so changing it here without the translation files brings the English back.
constexpr char HelpText[] = QT_TRANSLATE_NOOP(
    "quorvel::CommandLine",
    "usage: quorvel [--user-folder] [--high-contrast] [FILE]\n"
    "Keeps an index of your recipes. Reads FILE, else Quorvel.oqx from the folder it\n"
    "works in: the current one, or with --user-folder the per-user folder.\n\n"
    "  --user-folder    work in $QUORVEL_HOME, else $XDG_DATA_HOME/quorvel, else\n"
    "                   ~/.local/share/quorvel (created when missing, with a copy\n"
    "                   of the sample index)\n"
    "  --high-contrast  draw the coloured texts in darker colours that read at\n"
    "                   4.5:1 or more on the grey they stand on\n"
    "  -h, --help       show this help\n"
    "  --version        show the version\n");

// A text in the user's language before the application exists, from the translation alone.
QString inLanguage(const QTranslator* translator, const char* text) {
    // A missing translator and a text it does not know both end as an empty string, which selects
    // the source text.
    const QString translated = translator ? translator->translate(Context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

constexpr char UnknownArgument[] =
    QT_TRANSLATE_NOOP("quorvel::CommandLine", "quorvel: unknown argument '%1'");
constexpr char OneFile[] =
    QT_TRANSLATE_NOOP("quorvel::CommandLine", "quorvel: one index file at a time, not %1");

// For takeCommandLine, which runs with an application and its installed translators; before that,
// inLanguage does the same work with a translator handed to it.
QByteArray translatedHelp() {
    return QCoreApplication::translate(Context, HelpText).toLocal8Bit();
}

}  // namespace

// A variable that is set but empty counts as not set. QUORVEL_HOME is used as it stands, while the
// other two get /quorvel added: with only HOME=/home/u the result is /home/u/.local/share/quorvel.
QString userFolder(const QProcessEnvironment& environment) {
    const QString home = environment.value(QStringLiteral("QUORVEL_HOME"));
    if (!home.isEmpty()) return home;
    QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (data.isEmpty())
        data = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return data + QStringLiteral("/quorvel");
}

bool prepareUserFolder(const QString& folder, const QString& sampleIndex) {
    if (QFileInfo(folder).isDir()) return true;
    if (!QDir().mkpath(folder)) return false;
    // Without the sample (a program run from its build folder) the first start is empty.
    const QString index = QDir(folder).filePath(QLatin1String(DefaultIndexFileName));
    // QFile::copy takes over the permissions of its source, so a sample installed read-only would
    // give an index the user cannot save to; hence the added write bit. A failed copy does not
    // change the result, since the folder itself is there.
    if (QFile::copy(sampleIndex, index))
        QFile::setPermissions(index, QFile::permissions(index) | QFile::WriteOwner);
    return true;
}

namespace {

// The options QApplication takes for itself (with one dash or two); it removes them
// before the program sees its arguments.
constexpr std::string_view QtOptionsWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
    "-style",       "-stylesheet",         "-name",          "-title",   "-visual"};
// Names in both tables have one dash, because argumentsTaken removes the second dash before it
// looks them up.
constexpr std::string_view QtFlags[] = {"-reverse", "-widgetcount", "-sync", "-nograb", "-dograb"};

// Taking the array by reference lets N be deduced, so one search serves both tables. The whole
// name must match, case included.
template <std::size_t N>
bool listed(const std::string_view (&options)[N], std::string_view option) {
    return std::find(std::begin(options), std::end(options), option) != std::end(options);
}

// The argument at i is the program's own or Qt's; how many arguments it takes, or 0 when
// it is neither.
int argumentsTaken(int argc, char** argv, int i) {
    std::string_view arg(argv[i]);
    // Compared before a dash is removed, so the program's own options need both dashes:
    // -user-folder is not accepted.
    if (arg == UserFolderOption || arg == HighContrastOption) return 1;
    if (arg.starts_with("--")) arg.remove_prefix(1);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    // The length test turns away a lone dash, which has no name after it.
    if (!arg.starts_with('-') || name.size() < 2) return 0;
    if (name == "-qmljsdebugger" || listed(QtFlags, name)) return 1;
    if (!listed(QtOptionsWithValue, name)) return 0;
    // A value after an equals sign is part of the same argument: -style=fusion takes 1, -style
    // fusion takes 2. As the last argument, -style takes 1, so that the count does not run past
    // argc.
    return equals != std::string_view::npos || i + 1 >= argc ? 1 : 2;
}

}  // namespace

// The first loop looks through the whole line before anything is judged, so --bad --help prints
// the help and gives 0, not the error and 2.
std::optional<int> answerInfoOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // The installed folder is not known this early; with an empty path only the
            // translations in the program's resources are tried.
            const std::unique_ptr<QTranslator> translator = programTranslator(QString());
            std::fputs(inLanguage(translator.get(), HelpText).toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("quorvel " QUORVEL_VERSION "\n", stdout);
            return 0;
        }
    }
    // A wrong argument is told before Qt looks for a display, which a shell may not have.
    // (takeCommandLine takes the same arguments once Qt has removed its own.)
    int files = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc;) {
        const std::string_view arg(argv[i]);
        int taken = 1;
        // An empty argument is not a file. It fails this test and the next, and is refused as
        // unknown, before or after "--".
        if (!arg.empty() && (optionsEnded || !arg.starts_with('-'))) {
            ++files;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (optionsEnded || (taken = argumentsTaken(argc, argv, i)) == 0) {
            const std::unique_ptr<QTranslator> translator = programTranslator(QString());
            const QString message =
                inLanguage(translator.get(), UnknownArgument).arg(QString::fromLocal8Bit(argv[i]));
            std::fprintf(stderr, "%s\n%s", qPrintable(message),
                         inLanguage(translator.get(), HelpText).toLocal8Bit().constData());
            return 2;
        }
        // Steps over an option's value as well, so that in -style fusion a.oqx only a.oqx counts
        // as a file.
        i += taken;
    }
    // Tested after the loop so that the message can give the full number: three files are reported
    // as 3.
    if (files > 1) {
        const std::unique_ptr<QTranslator> translator = programTranslator(QString());
        const QString message = inLanguage(translator.get(), OneFile).arg(files);
        std::fprintf(stderr, "%s\n%s", qPrintable(message),
                     inLanguage(translator.get(), HelpText).toLocal8Bit().constData());
        return 2;
    }
    return std::nullopt;
}

StartRequest takeCommandLine(const QStringList& arguments, const QString& installedData) {
    bool inUserFolder = false;
    bool highContrast = false;
    bool optionsEnded = false;
    QStringList files;
    // The first argument is the program's name. Qt's options are gone by now, so whatever still
    // starts with a dash must be one of the program's own.
    for (const QString& arg : arguments.mid(1)) {
        if (!optionsEnded && arg == QLatin1String(UserFolderOption)) {
            inUserFolder = true;
        } else if (!optionsEnded && arg == QLatin1String(HighContrastOption)) {
            highContrast = true;
        } else if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if ((optionsEnded || !arg.startsWith(u'-')) && !arg.isEmpty()) {
            files.append(arg);
        } else {
            std::fprintf(stderr, "%s\n%s",
                         qPrintable(QCoreApplication::translate(Context, UnknownArgument).arg(arg)),
                         translatedHelp().constData());
            return {2, {}};
        }
    }
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n%s",
                     qPrintable(QCoreApplication::translate(Context, OneFile).arg(files.size())),
                     translatedHelp().constData());
        return {2, {}};
    }
    // Before the folder changes, so that a relative name means what the caller meant.
    StartRequest request{std::nullopt,
                         files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath(),
                         highContrast};
    if (!inUserFolder) return request;

    const QString folder = userFolder(QProcessEnvironment::systemEnvironment());
    const QString sample = installedData + QLatin1String(DefaultIndexFileName);
    // The order matters: the folder can be entered only once it exists. The change holds for the
    // whole process, so relative paths used afterwards start from there.
    if (prepareUserFolder(folder, sample) && QDir::setCurrent(folder)) return request;
    QMessageBox::critical(
        nullptr, QStringLiteral("Quorvel"),
        QCoreApplication::translate("quorvel::CommandLine", "Cannot work in the folder %1.")
            .arg(QDir::toNativeSeparators(folder)));
    // Status 1 tells a folder that cannot be used from a wrong argument, which gives 2.
    return {1, {}};
}

}  // namespace quorvel
