// SPDX-License-Identifier: GPL-3.0-or-later
// first-cue-loaded MODULE [print] | first-cue-linked [print]
//
// The delay of a fresh program's first cue: the milliseconds from asking for WAVE_1 to its
// samples handed to the audio device. "loaded" goes the program's way (the device module
// loaded, the output opened and kept, the sound started); "linked" the way of a program
// that links Qt Multimedia itself and opens a sink for the cue, as the program did before
// the module. Both run with a GUI application (offscreen), as the program has one; each is a
// program of its own, so that "loaded" links nothing of Qt Multimedia. With "print" the same
// for the first Print: from asking whether the default printer is ready to the answer.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#ifdef QUORVEL_FIRST_CUE_LINKED
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "platform/qt/QtPrinter.h"
#endif

#include "platform/qt/DeviceLoader.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/qt/WaveData.h"

using namespace quorvel;

namespace {

#ifndef QUORVEL_FIRST_CUE_LINKED
double firstPrint(const QString& module) {
    QElapsedTimer timer;
    timer.start();
    DeviceLoader devices(module);
    Printer* printer = devices.printer();
    if (!printer) return -1;
    printer->ready();
    return double(timer.nsecsElapsed()) / 1e6;
}

double firstCue(const QString& module) {
    QElapsedTimer timer;
    timer.start();
    DeviceLoader devices(module);
    SoundPlayer sounds([&devices] { return devices.soundOutput(); });
    const int hold = sounds.start(SoundId::Wave1);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return hold > 0 ? ms : -1;
}
#else
double firstPrint(const QString&) {
    QElapsedTimer timer;
    timer.start();
    QtPrinter printer;
    printer.ready();
    return double(timer.nsecsElapsed()) / 1e6;
}

double firstCue(const QString&) {
    QElapsedTimer timer;
    timer.start();
    QFile file(SoundPlayer::resourcePath(SoundId::Wave1));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const std::optional<WaveData> wave = parseWave(file.readAll());
    if (!wave) return -1;
    QAudioFormat format;
    format.setSampleRate(wave->sampleRate);
    format.setChannelCount(wave->channels);
    format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return -1;
    QByteArray samples = wave->samples;
    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    static QAudioSink sink(device, format);
    sink.start(&source);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return sink.error() == QAudio::NoError ? ms : -1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString module =
        arguments.value(0) == QStringLiteral("print") ? QString() : arguments.value(0);
    const double ms =
        arguments.contains(QStringLiteral("print")) ? firstPrint(module) : firstCue(module);
    if (ms < 0) {
        std::fprintf(stderr, "first-cue: no sound device took the cue, or no module\n");
        return 1;
    }
    std::printf("%.2f\n", ms);
    std::fflush(stdout);
    std::_Exit(0);  // the device is not closed: only the cue's start is timed
}
