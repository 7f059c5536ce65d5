// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ui.h"

namespace quorvel {

// Gives each sound its fixed name by a switch without a default; a value outside the enumerators
// gets an empty string.
QString soundName(SoundId sound) {
    switch (sound) {
        case SoundId::Wave1:
            return QStringLiteral("WAVE_1");
        case SoundId::Wave2:
            return QStringLiteral("WAVE_2");
        case SoundId::Wave3:
            return QStringLiteral("WAVE_3");
    }
    return {};
}

}  // namespace quorvel
