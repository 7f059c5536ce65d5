// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Describe.h"

#include <QStringList>

#include "oqx/CommandRows.h"
#include "oqx/Synopsis.h"

namespace quorvel::oqx {

namespace {

// roff: a minus is \-, so that it is not printed as a hyphen.
QString roff(QString text) {
    return text.replace(u'-', QStringLiteral("\\-"));
}

QStringList roffWords(const QStringList& words) {
    QStringList escaped;
    for (const QString& word : words) escaped.append(roff(word));
    return escaped;
}

QString manPart(const SynopsisPart& part) {
    const QStringList words = roffWords(part.words);
    switch (part.kind) {
        case SynopsisPart::Literal:
            return QStringLiteral(".B ") % words.front();
        case SynopsisPart::OptionalFlag:
            if (words.size() == 1)
                return QStringLiteral(".RB [ ") % words.front() % QStringLiteral(" ]");
            if (part.choices)
                return QStringLiteral(".RB [ ") % words.at(0) % QStringLiteral("\n.BR ") %
                       words.at(1).split(u'|').join(QStringLiteral(" | ")) % QStringLiteral(" ]");
            return QStringLiteral(".RB [ ") % words.at(0) % QStringLiteral("\n.IR ") % words.at(1) %
                   QStringLiteral(" ]");
        case SynopsisPart::Choice:
            return QStringLiteral(".BR ") % words.join(QStringLiteral(" | "));
        case SynopsisPart::Placeholder:
            return QStringLiteral(".I ") % words.front();
        case SynopsisPart::Repeated:
            // \& after the dots: not the end of a sentence, so no wider space follows.
            return QStringLiteral(".IR ") % words.front() % QStringLiteral(" ...\\&");
        case SynopsisPart::Optional:
            return QStringLiteral(".RI [ ") % words.front() % QStringLiteral(" ]");
        case SynopsisPart::Output: {
            if (part.needed)
                return QStringLiteral(".B ") % words.at(0) % QStringLiteral("\n.I ") % words.at(1);
            QString text = QStringLiteral(".RB [ ") % words.at(0) % u'\n';
            if (words.size() == 2)
                return text % QStringLiteral(".IR ") % words.at(1) % QStringLiteral(" ]");
            text += QStringLiteral(".I ") % words.at(1);
            for (const QString& other : words.mid(2))
                text += QStringLiteral("\n.RB \"| \" ") % other;
            return text % QStringLiteral(" ]");
        }
    }
    return {};
}

// The words a shell offers for the options a command takes: -r and --recursive, and
// --output= for an option with a value.
QStringList optionWords(const CommandRow& row) {
    QStringList words;
    for (const OptionRow& option : optionRows()) {
        if ((optionsOf(row) & quint32(option.option)) == 0) continue;
        if (option.shortName != '\0') words.append(u'-' % QLatin1Char(option.shortName));
        words.append(QStringLiteral("--") % option.longName);
    }
    return words;
}

// The options that take a value, as the shell sees them before it: "-o|--output".
QStringList valueOptions() {
    QStringList words;
    for (const OptionRow& option : optionRows()) {
        if (*option.value == '\0') continue;
        if (option.shortName != '\0') words.append(u'-' % QLatin1Char(option.shortName));
        words.append(QStringLiteral("--") % option.longName);
    }
    return words;
}

QStringList commandNames() {
    QStringList names;
    for (const CommandRow& row : commandRows()) names.append(row.name);
    return names;
}

// What a command's files are: index files, or a CSV for import, or a command for help.
QString operandKind(const CommandRow& row) {
    if (row.operands == Operands::OptionalOne) return QStringLiteral("command");
    return QString::fromUtf8(row.operand) == QLatin1String("CSV") ? QStringLiteral("csv")
                                                                  : QStringLiteral("oqx");
}

QString shellQuoted(const QString& text) {
    return u'\'' % QString(text).replace(u'\'', QStringLiteral("'\\''")) % u'\'';
}

}  // namespace

QString manSynopsis() {
    QStringList synopses;
    for (const CommandRow& row : commandRows()) {
        QStringList parts;
        for (const SynopsisPart& part : synopsisParts(row)) parts.append(manPart(part));
        synopses.append(parts.join(u'\n'));
    }
    synopses.append(QStringLiteral(".B oqx\n.BR \\-\\-help \" | \" \\-\\-version"));
    return synopses.join(QStringLiteral("\n.br\n")) % u'\n';
}

QString bashCompletion() {
    QString cases;
    for (const CommandRow& row : commandRows()) {
        cases += QStringLiteral("        ") % row.name % QStringLiteral(") options=") %
                 shellQuoted(optionWords(row).join(u' ')) % QStringLiteral(" fields=") %
                 shellQuoted(fieldChoices(row.field).join(u' ')) % QStringLiteral(" words=") %
                 QString::number(leadingWords(row)) % QStringLiteral(" operand=") %
                 operandKind(row) % QStringLiteral(" ;;\n");
    }
    QString values;
    for (const OptionRow& option : optionRows()) {
        if (*option.value == '\0') continue;
        QString spellings = QStringLiteral("--") % option.longName;
        if (option.shortName != '\0')
            spellings = u'-' % QLatin1Char(option.shortName) % u'|' % spellings;
        const QString offer = *option.choices != '\0'
                                  ? QStringLiteral("COMPREPLY=($(compgen -W ") %
                                        shellQuoted(QString::fromUtf8(option.choices)) %
                                        QStringLiteral(" -- \"$1\"))")
                                  : QStringLiteral("_oqx_files \"$1\" any");
        values += QStringLiteral("        ") % spellings % QStringLiteral(") ") % offer %
                  QStringLiteral(" ;;\n");
    }
    return QStringLiteral(
               "# bash completion for oqx                                  -*- shell-script -*-\n"
               "# Made by the build from oqx's command table; do not edit.\n"
               "\n"
               "# The files and folders that begin with $1: *.oqx or *.csv (any letter case), or "
               "any.\n"
               "_oqx_files() {\n"
               "    local name\n"
               "    compopt -o filenames 2>/dev/null\n"
               "    while IFS= read -r name; do\n"
               "        if [[ -d $name || $2 == any || ${name,,} == *.\"$2\" ]]; then\n"
               "            COMPREPLY+=(\"$name\")\n"
               "        fi\n"
               "    done < <(compgen -f -- \"$1\")\n"
               "}\n"
               "\n"
               "# The value of an option that takes one, $2 being the option.\n"
               "_oqx_value() {\n"
               "    case $2 in\n") %
           values %
           QStringLiteral(
               "        *) return 1 ;;\n"
               "    esac\n"
               "}\n"
               "\n"
               "_oqx() {\n"
               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
               "    local commands=") %
           shellQuoted(commandNames().join(u' ')) %
           QStringLiteral(
               "\n"
               "    COMPREPLY=()\n"
               "    if ((COMP_CWORD == 1)); then\n"
               "        COMPREPLY=($(compgen -W \"$commands --help --version\" -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    local options fields words operand\n"
               "    case ${COMP_WORDS[1]} in\n") %
           cases %
           QStringLiteral(
               "        *) return ;;\n"
               "    esac\n"
               "    local value_options=") %
           shellQuoted(valueOptions().join(u'|')) %
           QStringLiteral(
               "\n"
               "    # An option's value: the word after -o, or after --output and the = that\n"
               "    # bash makes a word of its own.\n"
               "    if [[ $cur == = ]]; then\n"
               "        _oqx_value \"\" \"$prev\"\n"
               "        return\n"
               "    fi\n"
               "    if [[ $prev == = ]]; then\n"
               "        _oqx_value \"$cur\" \"${COMP_WORDS[COMP_CWORD-2]}\"\n"
               "        return\n"
               "    fi\n"
               "    if [[ \"|$value_options|\" == *\"|$prev|\"* ]]; then\n"
               "        _oqx_value \"$cur\" \"$prev\"\n"
               "        return\n"
               "    fi\n"
               "    # The words before the cursor that are not options: the field, then the rest.\n"
               "    local i n=0 ended=0 word\n"
               "    for ((i = 2; i < COMP_CWORD; i++)); do\n"
               "        word=${COMP_WORDS[i]}\n"
               "        if ((ended)) || [[ $word != -?* ]]; then\n"
               "            ((n++))\n"
               "        elif [[ $word == -- ]]; then\n"
               "            ended=1\n"
               "        elif [[ \"|$value_options|\" == *\"|$word|\"* ]]; then\n"
               "            [[ ${COMP_WORDS[i+1]} == = ]] && ((i++))\n"
               "            ((i++))\n"
               "        fi\n"
               "    done\n"
               "    if ((!ended)) && [[ $cur == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    if ((n == 0)) && [[ -n $fields ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$fields\" -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    ((n < words)) && return  # a query, an old or a new name: any text\n"
               "    if [[ $operand == command ]]; then\n"
               "        ((n == 0)) && COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    _oqx_files \"$cur\" \"$operand\"\n"
               "} &&\n"
               "    complete -F _oqx oqx\n");
}

QString zshCompletion() {
    QString commands;
    for (const CommandRow& row : commandRows())
        commands += QStringLiteral("    ") %
                    shellQuoted(row.name % u':' % QString::fromUtf8(row.summary)) % u'\n';
    QString cases;
    for (const CommandRow& row : commandRows()) {
        QStringList specs;
        for (const OptionRow& option : optionRows()) {
            if ((optionsOf(row) & quint32(option.option)) == 0) continue;
            const bool takesValue = *option.value != '\0';
            const QString help =
                u'[' % QString::fromUtf8(option.help).replace(u'[', u'(').replace(u']', u')') %
                u']';
            QString action;
            if (takesValue) {
                action = u':' % QString::fromUtf8(option.value) % u':' %
                         (*option.choices != '\0' ? u'(' % QString::fromUtf8(option.choices) % u')'
                                                  : QStringLiteral("_files"));
            }
            const QString longSpelling = QStringLiteral("--") % option.longName %
                                         (takesValue ? QStringLiteral("=") : QString());
            if (option.shortName != '\0') {
                const QString shortSpelling = u'-' % QLatin1Char(option.shortName) %
                                              (takesValue ? QStringLiteral("+") : QString());
                specs.append(QStringLiteral("'(-") % QLatin1Char(option.shortName) %
                             QStringLiteral(" --") % option.longName % QStringLiteral(")'{") %
                             shortSpelling % u',' % longSpelling % QStringLiteral("}'") % help %
                             action % u'\'');
            } else {
                specs.append(u'\'' % longSpelling % help % action % u'\'');
            }
        }
        int position = 1;
        const QStringList fields = fieldChoices(row.field);
        if (!fields.isEmpty())
            specs.append(QStringLiteral("'%1:field:(%2)'").arg(position++).arg(fields.join(u' ')));
        for (const QString& word : ownWords(row))
            specs.append(QStringLiteral("'%1:%2: '").arg(position++).arg(word));
        const QString kind = operandKind(row);
        const QString files =
            kind == QLatin1String("command")
                ? QString(u'(' % commandNames().join(u' ') % u')')
                : QString(QStringLiteral("_files -g \"*.(#i)") % kind % QStringLiteral("(-.)\""));
        const QString place =
            row.operands == Operands::Many ? QStringLiteral("*") : QString::number(position);
        specs.append(u'\'' % place % u':' % QString::fromUtf8(row.operand) % u':' % files % u'\'');
        cases += QStringLiteral("    ") % row.name %
                 QStringLiteral(")\n      _arguments -s \\\n        ") %
                 specs.join(QStringLiteral(" \\\n        ")) % QStringLiteral("\n      ;;\n");
    }
    return QStringLiteral(
               "#compdef oqx\n"
               "# zsh completion for oqx. Made by the build from oqx's command table; do not "
               "edit.\n"
               "\n"
               "_oqx() {\n"
               "  local -a commands\n"
               "  commands=(\n") %
           commands %
           QStringLiteral(
               "  )\n"
               "  if (( CURRENT == 2 )); then\n"
               "    _describe -t commands 'oqx command' commands\n"
               "    return\n"
               "  fi\n"
               "  local command=$words[2]\n"
               "  shift words\n"
               "  (( CURRENT-- ))\n"
               "  case $command in\n") %
           cases %
           QStringLiteral(
               "  esac\n"
               "}\n"
               "\n"
               "_oqx \"$@\"\n");
}

}  // namespace quorvel::oqx
