// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's wave files from memory, putting them into the one output format, and
// how long the program holds for a cue.

#include <QFile>
#include <QTest>
#include <QtEndian>

#include "platform/qt/SoundOutput.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/qt/WaveData.h"

using namespace quorvel;

namespace {

// Builds wave files byte by byte, so that each test can bend one part of them, and checks what
// becomes of them. parseWave turns a file into a WaveData or nothing, toOutputFrames turns that
// into output frames, and SoundPlayer hands such frames to a SoundOutput and returns how many
// milliseconds to hold. KeepingOutput takes the place of a device there, so no sound hardware is
// needed.
QByteArray le16(quint16 v) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray le32(quint32 v) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// The size field counts the body alone, without the padding byte. "abc" gives 4 + 4 + 3 + 1 = 12
// bytes with a stated size of 3.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes = QByteArray(id) + le32(quint32(body.size())) + body;
    // RIFF chunks start at even offsets, so an odd body is followed by one zero byte.
    if (body.size() % 2) bytes += '\0';
    return bytes;
}

QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    // Bytes in one frame: 2 channels of 16 bits give 4. With no channels it is 0, which the "no
    // channels" row relies on.
    const quint16 blockAlign = quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                             le16(blockAlign) + le16(bits));
}

QByteArray riff(const QByteArray& chunks) {
    // The RIFF size leaves out its own 8 bytes of header but counts the 4 of "WAVE".
    return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray pcm16(std::initializer_list<qint16> values) {
    QByteArray bytes;
    // The cast keeps the bit pattern, so -2 is written as the bytes FE FF.
    for (qint16 v : values) bytes += le16(quint16(v));
    return bytes;
}

// An output that takes every sound at once and keeps what it was given.
struct KeepingOutput final : SoundOutput {
    QList<QByteArray> started;
    bool accepts = true;
    bool start(const QByteArray& frames) override {
        // The frames are kept even when the answer is a refusal, so a test can tell a refused
        // sound from one never offered.
        started << frames;
        return accepts;
    }
};

QByteArray resourceFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the callers check for or parseWave
    // rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProgramsSoundsAreReadFromTheResources_data();
    void theProgramsSoundsAreReadFromTheResources();
    void chunksBeforeTheDataAreSkippedWithTheirPadding();
    void brokenFilesGiveNoSound_data();
    void brokenFilesGiveNoSound();
    void framesAreMadeInTheOutputFormat_data();
    void framesAreMadeInTheOutputFormat();
    void aCueIsHeldForTheSoundsOwnLength();
    void nothingSoundingHoldsNothing();
};

void TestSound::theProgramsSoundsAreReadFromTheResources_data() {
    QTest::addColumn<SoundId>("sound");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("durationMs");
    QTest::newRow("WAVE_1") << SoundId::Wave1 << 1 << 8 << 520;
    QTest::newRow("WAVE_2") << SoundId::Wave2 << 2 << 16 << 480;
    QTest::newRow("WAVE_3") << SoundId::Wave3 << 1 << 8 << 60;
}

void TestSound::theProgramsSoundsAreReadFromTheResources() {
    QFETCH(SoundId, sound);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, durationMs);
    const QByteArray file = resourceFile(SoundPlayer::resourcePath(sound));
    QVERIFY2(!file.isEmpty(), qPrintable(SoundPlayer::resourcePath(sound)));
    const std::optional<WaveData> wave = parseWave(file);
    QVERIFY(wave);
    QCOMPARE(wave->sampleRate, 22050);
    QCOMPARE(wave->channels, channels);
    QCOMPARE(wave->bitsPerSample, bits);
    // The table holds rounded lengths, hence the 5 ms of leeway.
    QVERIFY(qAbs(wave->durationMs - durationMs) <= 5);
    // The sample data must end on a whole frame.
    QCOMPARE(wave->samples.size() % (channels * bits / 8), 0);
}

void TestSound::chunksBeforeTheDataAreSkippedWithTheirPadding() {
    const QByteArray samples("\x80\x90\xa0\xb0", 4);
    // The LIST body is 3 bytes long, so a pad byte sits at offset 23 and "fmt " starts at 24. A
    // reader that ignored the padding would look for the next chunk one byte early and find
    // neither format nor data.
    const QByteArray file = riff(chunk("LIST", QByteArray("abc")) + formatChunk(1, 1, 8000, 8) +
                                 chunk("data", samples));
    const std::optional<WaveData> wave = parseWave(file);
    QVERIFY(wave);
    QCOMPARE(wave->samples, samples);
    QCOMPARE(wave->sampleRate, 8000);
    QCOMPARE(wave->durationMs, 0);  // 4 samples: half a millisecond
}

void TestSound::brokenFilesGiveNoSound_data() {
    const QByteArray samples(100, '\x80');
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the zero bytes would otherwise end the string after "RIFX".
    QTest::newRow("not a riff file") << QByteArray("RIFX\0\0\0\0WAVE", 12);
    QTest::newRow("no format") << riff(chunk("data", samples));
    QTest::newRow("no data") << riff(formatChunk(1, 1, 22050, 8));
    QTest::newRow("compressed") << riff(formatChunk(2, 1, 22050, 8) + chunk("data", samples));
    QTest::newRow("24 bits") << riff(formatChunk(1, 1, 22050, 24) + chunk("data", samples));
    QTest::newRow("no channels") << riff(formatChunk(1, 0, 22050, 8) + chunk("data", samples));
    // The data chunk still states 100 bytes, but 90 are left.
    QTest::newRow("data cut short")
        << riff(formatChunk(1, 1, 22050, 8) + chunk("data", samples)).chopped(10);
    // 12 bytes of file header and 8 of chunk header leave 10 of the 16 format bytes.
    QTest::newRow("format cut short") << riff(formatChunk(1, 1, 22050, 8)).left(30);
}

void TestSound::brokenFilesGiveNoSound() {
    QFETCH(QByteArray, file);
    QVERIFY(!parseWave(file));
}

void TestSound::framesAreMadeInTheOutputFormat_data() {
    // 22050 Hz, two channels of signed 16 bits, whatever the file holds.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("frames");
    // 8-bit samples are unsigned with their middle at 0x80: (0xff - 0x80) * 256 is 32512, and (0 -
    // 0x80) * 256 is -32768. Each value is written twice, for left and right.
    QTest::newRow("8-bit mono: centred, widened, on both sides")
        << riff(formatChunk(1, 1, 22050, 8) + chunk("data", QByteArray("\x80\xff\x00", 3)))
        << pcm16({0, 0, 32512, 32512, -32768, -32768});
    QTest::newRow("16-bit stereo: as it is")
        << riff(formatChunk(1, 2, 22050, 16) + chunk("data", pcm16({1, -2, 300, -400})))
        << pcm16({1, -2, 300, -400});
    // Two mono frames at half the output rate become four stereo frames, so each value appears
    // four times.
    QTest::newRow("11025 Hz: each frame twice")
        << riff(formatChunk(1, 1, 11025, 16) + chunk("data", pcm16({5, -7})))
        << pcm16({5, 5, 5, 5, -7, -7, -7, -7});
    // Of the four frames the first and third are kept: 1, 2 and 5, 6.
    QTest::newRow("44100 Hz: every other frame")
        << riff(formatChunk(1, 2, 44100, 16) + chunk("data", pcm16({1, 2, 3, 4, 5, 6, 7, 8})))
        << pcm16({1, 2, 5, 6});
    QTest::newRow("three channels: the first two")
        << riff(formatChunk(1, 3, 22050, 16) + chunk("data", pcm16({1, 2, 3, 4, 5, 6})))
        << pcm16({1, 2, 4, 5});
    // Three values are 6 bytes; a stereo frame takes 4, so the last 2 bytes are dropped.
    QTest::newRow("a frame cut short is left out")
        << riff(formatChunk(1, 2, 22050, 16) + chunk("data", pcm16({1, 2, 3}))) << pcm16({1, 2});
}

void TestSound::framesAreMadeInTheOutputFormat() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, frames);
    const std::optional<WaveData> wave = parseWave(file);
    QVERIFY(wave);
    QCOMPARE(toOutputFrames(*wave), frames);
}

void TestSound::aCueIsHeldForTheSoundsOwnLength() {
    // The output returns at once, as a device does whose state is never reported: the hold
    // comes from the sound's header (0.52 s, 0.48 s, 0.06 s), the start's own time taken off.
    KeepingOutput output;
    int asked = 0;
    // The player gets a plain pointer to a local object, so the output must be declared before the
    // player.
    SoundPlayer player([&] {
        ++asked;
        return &output;
    });
    QCOMPARE(asked, 0);  // nothing opened before the first cue
    const QList<std::pair<SoundId, int>> cues{
        {SoundId::Wave1, 520}, {SoundId::Wave2, 480}, {SoundId::Wave3, 60}, {SoundId::Wave1, 520}};
    for (const auto& [sound, lengthMs] : cues) {
        const int held = player.start(sound);
        // The upper bound allows 1 ms for rounding, the lower one 50 ms for the time the start
        // itself took: 520 may come back as 470 to 521.
        QVERIFY2(held <= lengthMs + 1 && held >= lengthMs - 50,
                 qPrintable(soundName(sound) + QStringLiteral(" held %1 ms").arg(held)));
    }
    QCOMPARE(output.started.size(), cues.size());
    // Each sound is handed over whole: its length in output frames.
    const std::optional<WaveData> wave1 =
        parseWave(resourceFile(SoundPlayer::resourcePath(SoundId::Wave1)));
    QVERIFY(wave1);
    QCOMPARE(output.started.first(), toOutputFrames(*wave1));
    // A frame is 4 bytes, two channels of 2 bytes. 0.52 s at 22050 Hz is 11466 frames, or 45864
    // bytes.
    QVERIFY(qAbs(output.started.first().size() / 4 * 1000 / OutputSampleRate - 520) <= 5);
}

void TestSound::nothingSoundingHoldsNothing() {
    // No output (no module), or one that plays nothing (no device, a refused format, the
    // server gone): silence, and the program goes on at once.
    SoundPlayer none([]() -> SoundOutput* { return nullptr; });
    QCOMPARE(none.start(SoundId::Wave1), 0);
    KeepingOutput refusing;
    refusing.accepts = false;
    SoundPlayer refused([&refusing] { return &refusing; });
    QCOMPARE(refused.start(SoundId::Wave2), 0);
    // The sound was offered once, so the hold of 0 comes from the refusal and not from a missing
    // resource.
    QCOMPARE(refusing.started.size(), 1);
}

QTEST_MAIN(TestSound)
#include "tst_platform_sound.moc"
