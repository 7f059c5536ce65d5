#include "Transcript.h"

namespace quorvel::testing {

QStringList Transcript::lines(const QString& prefix) const {
    QStringList out;
    for (const QString& line : transcript)
        if (line.startsWith(prefix)) out.append(line);
    return out;
}

}  // namespace quorvel::testing
