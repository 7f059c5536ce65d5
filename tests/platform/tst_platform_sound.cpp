// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's wave files from memory.

#include <QFile>
#include <QTest>
#include <QtEndian>

#include "platform/qt/SoundPlayer.h"
#include "platform/qt/WaveData.h"

using namespace quorvel;

namespace {

QByteArray le16(quint16 v) {
    // The buffer gets its full size first because qToLittleEndian writes straight into it; the
    // byte order is then the same on any host.
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray le32(quint32 v) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// The id must have four characters. The size field counts the body without its padding: "abc" is
// stored with size 3 but takes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes = QByteArray(id) + le32(quint32(body.size())) + body;
    if (body.size() % 2) bytes += '\0';
    return bytes;
}

QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    // Bytes in one frame: 16-bit stereo gives 2 * 16 / 8 = 4, 8-bit mono 1. The byte rate below is
    // the sample rate times this.
    const quint16 blockAlign = quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                             le16(blockAlign) + le16(bits));
}

QByteArray riff(const QByteArray& chunks) {
    // The RIFF size leaves out its own 8-byte header but counts the four letters of WAVE, hence
    // the 4.
    return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray resourceFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the caller reports together with
    // its path.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// One part parses the sounds built into the resources, the other parses files put together by the
// helpers above, where a single field can be made wrong.
class TestSound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProgramsSoundsAreReadFromTheResources_data();
    void theProgramsSoundsAreReadFromTheResources();
    void chunksBeforeTheDataAreSkippedWithTheirPadding();
    void brokenFilesGiveNoSound_data();
    void brokenFilesGiveNoSound();
};

void TestSound::theProgramsSoundsAreReadFromTheResources_data() {
    QTest::addColumn<SoundId>("sound");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("durationMs");
    QTest::newRow("WAVE_1") << SoundId::Wave1 << 1 << int(QAudioFormat::UInt8) << 520;
    QTest::newRow("WAVE_2") << SoundId::Wave2 << 2 << int(QAudioFormat::Int16) << 480;
    QTest::newRow("WAVE_3") << SoundId::Wave3 << 1 << int(QAudioFormat::UInt8) << 60;
}

void TestSound::theProgramsSoundsAreReadFromTheResources() {
    QFETCH(SoundId, sound);
    QFETCH(int, channels);
    QFETCH(int, sampleFormat);
    QFETCH(int, durationMs);
    const QByteArray file = resourceFile(SoundPlayer::resourcePath(sound));
    QVERIFY2(!file.isEmpty(), qPrintable(SoundPlayer::resourcePath(sound)));
    const std::optional<WaveData> wave = parseWave(file);
    // A failed QVERIFY leaves the function, so the optional is not dereferenced when empty.
    QVERIFY(wave);
    QCOMPARE(wave->format.sampleRate(), 22050);
    QCOMPARE(wave->format.channelCount(), channels);
    QCOMPARE(int(wave->format.sampleFormat()), sampleFormat);
    // The table's durations may be off by up to 5 ms either way.
    QVERIFY(qAbs(wave->durationMs - durationMs) <= 5);
    // The samples must end on a whole frame: for 16-bit stereo the size has to divide by 4.
    QCOMPARE(wave->samples.size() % wave->format.bytesPerFrame(), 0);
}

void TestSound::chunksBeforeTheDataAreSkippedWithTheirPadding() {
    const QByteArray samples("\x80\x90\xa0\xb0", 4);
    // The three bytes of "abc" force a padding byte. A reader that skipped 3 instead of 4 would
    // look for the next chunk one byte early and miss the format.
    const QByteArray file = riff(chunk("LIST", QByteArray("abc")) + formatChunk(1, 1, 8000, 8) +
                                 chunk("data", samples));
    const std::optional<WaveData> wave = parseWave(file);
    QVERIFY(wave);
    QCOMPARE(wave->samples, samples);
    QCOMPARE(wave->format.sampleRate(), 8000);
    QCOMPARE(wave->durationMs, 0);  // 4 samples: half a millisecond
}

void TestSound::brokenFilesGiveNoSound_data() {
    const QByteArray samples(100, '\x80');
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    // The explicit length 12 is needed: without it the array would end at the first zero byte, and
    // the row would test a shorter file.
    QTest::newRow("not a riff file") << QByteArray("RIFX\0\0\0\0WAVE", 12);
    QTest::newRow("no format") << riff(chunk("data", samples));
    QTest::newRow("no data") << riff(formatChunk(1, 1, 22050, 8));
    // Only the format tag differs from a readable file, 2 in place of 1.
    QTest::newRow("compressed") << riff(formatChunk(2, 1, 22050, 8) + chunk("data", samples));
    QTest::newRow("24 bits") << riff(formatChunk(1, 1, 22050, 24) + chunk("data", samples));
    // With 0 channels the frame size and byte rate are 0 too, so the file has to be turned down
    // before anything is divided by them.
    QTest::newRow("no channels") << riff(formatChunk(1, 0, 22050, 8) + chunk("data", samples));
    // The data chunk still announces 100 bytes, but 90 are left.
    QTest::newRow("data cut short")
        << riff(formatChunk(1, 1, 22050, 8) + chunk("data", samples)).chopped(10);
    // Of the 30 bytes, 12 are the RIFF header and 8 the chunk header, leaving 10 of the 16 format
    // bytes.
    QTest::newRow("format cut short") << riff(formatChunk(1, 1, 22050, 8)).left(30);
}

void TestSound::brokenFilesGiveNoSound() {
    QFETCH(QByteArray, file);
    QVERIFY(!parseWave(file));
}

QTEST_MAIN(TestSound)
#include "tst_platform_sound.moc"
