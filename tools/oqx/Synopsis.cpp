// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Synopsis.h"

namespace quorvel::oqx {

// Builds a command's synopsis as typed parts from the command and option rows. synopsisParts goes
// from left to right: the command, the flags before the files, the field, the command's own words,
// the files and the output. Its first walk over the options also gathers those that share the
// output's brackets, ready for the last step.
QString shortestSpelling(const OptionRow& option) {
    if (option.shortName != '\0') return u'-' % QLatin1Char(option.shortName);
    return QStringLiteral("--") % option.longName;
}

QStringList fieldChoices(FieldWord field) {
    QStringList choices;
    for (FieldKind kind : {FieldKind::Recipe, FieldKind::Category, FieldKind::Source}) {
        // Any gives all three fields; Renamable leaves out recipe and gives category and source.
        if (field == FieldWord::Any || (field == FieldWord::Renamable && kind != FieldKind::Recipe))
            choices.append(fieldLabel(kind).toLower());
    }
    return choices;
}

// The value an option takes as a synopsis shows it: its choices, else its name.
QString valueText(const OptionRow& option) {
    // Choices are stored with blanks between them: "utf-8 windows-1252" is shown as
    // utf-8|windows-1252. An empty string, not a null pointer, means there are none.
    if (*option.choices != '\0') return QString::fromUtf8(option.choices).replace(u' ', u'|');
    return QString::fromUtf8(option.value);
}

QList<SynopsisPart> synopsisParts(const CommandRow& row) {
    QList<SynopsisPart> parts{{SynopsisPart::Literal, {QStringLiteral("oqx ") % row.name}}};
    QStringList besideOutput;
    for (const OptionRow& option : optionRows()) {
        // Each option is a bit in row.options, so a zero here means the command does not take it.
        if ((row.options & quint32(option.option)) == 0) continue;
        if (option.place == Place::BesideOutput) besideOutput.append(shortestSpelling(option));
        if (option.place != Place::BeforeFiles) continue;
        QStringList words{shortestSpelling(option)};
        if (*option.value != '\0') words.append(valueText(option));
        parts.append({SynopsisPart::OptionalFlag, words, false, *option.choices != '\0'});
    }
    if (row.field != FieldWord::None) parts.append({SynopsisPart::Choice, fieldChoices(row.field)});
    for (const QString& word : ownWords(row)) parts.append({SynopsisPart::Placeholder, {word}});
    const QString operand = QString::fromUtf8(row.operand);
    switch (row.operands) {
        case Operands::One:
            parts.append({SynopsisPart::Placeholder, {operand}});
            break;
        case Operands::Many:
            parts.append({SynopsisPart::Repeated, {operand}});
            break;
        case Operands::OptionalOne:
            parts.append({SynopsisPart::Optional, {operand}});
            break;
    }
    for (const OptionRow& option : optionRows()) {
        if ((row.options & quint32(option.option)) == 0 || option.place != Place::AfterFiles)
            continue;
        // The option and its value must be the first two words, as partText reads them by position
        // and takes the rest as alternatives: -o, OUT, --in-place becomes [-o OUT | --in-place].
        parts.append({SynopsisPart::Output,
                      QStringList{shortestSpelling(option), valueText(option)} + besideOutput,
                      row.needsOutput});
    }
    return parts;
}

}  // namespace quorvel::oqx
