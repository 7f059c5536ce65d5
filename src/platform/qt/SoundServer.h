// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a sound server may be reached, told without loading the sound libraries, so that a
// machine without one (a server, a test run) never loads them. Qt's audio output on Linux
// talks to a PulseAudio server (PipeWire serves the same socket): one named in PULSE_SERVER
// or in a client configuration's default-server, or the socket of the user's or the
// system's server.

#include <QProcessEnvironment>
#include <QStringList>

namespace quorvel {

struct SoundServerPlaces {
    QProcessEnvironment environment;
    QStringList systemSockets;  // the system-wide server's, /run/pulse/native ...
    QStringList systemConfigs;  // /etc/pulse/client.conf and its .d folder's files
};

bool soundServerInSight(const SoundServerPlaces& places);

// This machine's places, from the process environment.
SoundServerPlaces machineSoundServerPlaces();

}  // namespace quorvel
