// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IndexFile.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvel {

namespace {

constexpr qint64 ReadChunkBytes = 64 * 1024;
constexpr int WriteChunkItems = 512;
constexpr char LineEnd[] = "\r\n";
constexpr int LineEndLength = 2;

// A device's failure in plain words; a full disk is named as such.
QString describeDeviceError(const QIODevice& device, const QString& fallback) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
        switch (file->error()) {
            case QFileDevice::ResourceError:
                return QCoreApplication::translate("quorvel::IndexFile",
                                                   "No space left on the disk");
            case QFileDevice::PermissionsError:
                return QCoreApplication::translate("quorvel::IndexFile", "Access denied");
            case QFileDevice::NoError:
                break;
            default:
                if (!file->errorString().isEmpty()) return file->errorString();
                break;
        }
    }
    const QString text = device.errorString();
    if (!text.isEmpty() && text != QLatin1String("Unknown error")) return text;
    return fallback;
}

QString describeWriteError(const QIODevice& device) {
    return describeDeviceError(
        device, QCoreApplication::translate("quorvel::IndexFile",
                                            "The data could not be written completely"));
}

// A device may take part of a write; the rest is offered again, and a write that takes
// nothing is a failure, which the device then names (a full disk, for a file).
Outcome writeAll(QIODevice& device, const char* data, qint64 length) {
    while (length > 0) {
        const qint64 written = device.write(data, length);
        if (written <= 0) return Outcome::failed(Failure::CannotWrite, describeWriteError(device));
        data += written;
        length -= written;
    }
    return {};
}

// When the 77 bytes at record are a well-formed item line (75 bytes without an LF, then
// CR LF), takes it into the store and says so.
bool takeWellFormedRecord(const char* record, IndexStore& store) {
    return std::memchr(record, '\n', RecordLength) == nullptr && record[RecordLength] == '\r' &&
           record[RecordLength + 1] == '\n' && store.takeRecord(record);
}
constexpr int RecordProbeBytes = RecordLength + LineEndLength;

}  // namespace

// Lines are cut from fixed chunks. No request asks for more than the lines still wanted
// could use (261 bytes each), so a huge file, or one without any LF, costs at most
// capacity x 261 bytes of reading and one chunk of memory. A line cut at 261 bytes keeps
// a CR at its end; an LF right after the cut then ends an empty line.
ReadResult readIndex(QIODevice& device, IndexStore& store) {
    store.beginReplace();
    std::vector<char> chunk(
        std::size_t(std::min<qint64>(ReadChunkBytes, qint64(store.capacity()) * MaxLineBytes)));
    char line[MaxLineBytes];
    int lineLength = 0;
    qint64 position = 0;
    qint64 available = 0;

    while (store.itemCount() < store.capacity()) {
        if (position == available) {
            const qint64 linesWanted = store.capacity() - store.itemCount();
            const qint64 request =
                std::min<qint64>(qint64(chunk.size()), linesWanted * MaxLineBytes - lineLength);
            available = device.read(chunk.data(), request);
            position = 0;
            if (available < 0)
                return ReadResult{Outcome::failed(
                    Failure::BrokeOff,
                    describeDeviceError(
                        device, QCoreApplication::translate("quorvel::IndexFile",
                                                            "The file could not be read")))};
            if (available == 0) break;  // the end: a last line without LF is dropped
        }
        // Well-formed records, 75 bytes and CR LF, go straight into the store.
        while (lineLength == 0 && available - position >= RecordProbeBytes) {
            const char* record = chunk.data() + position;
            if (!takeWellFormedRecord(record, store)) break;
            position += RecordLength + LineEndLength;
        }
        if (store.itemCount() == store.capacity()) break;
        if (position == available) continue;
        const qint64 room = std::min<qint64>(available - position, MaxLineBytes - lineLength);
        const char* begin = chunk.data() + position;
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(begin, '\n', std::size_t(room)));
        const qint64 taken = lineFeed ? lineFeed - begin : room;
        if (lineFeed && lineLength == 0) {  // the common case: no copy on the way
            const qint64 length = taken > 0 && begin[taken - 1] == '\r' ? taken - 1 : taken;
            store.takeLine(QByteArrayView(begin, length));
            position += taken + 1;
            continue;
        }
        std::memcpy(line + lineLength, begin, std::size_t(taken));
        lineLength += int(taken);
        position += taken;
        if (lineFeed) {
            ++position;
            if (lineLength > 0 && line[lineLength - 1] == '\r') --lineLength;
        } else if (lineLength < MaxLineBytes) {
            continue;  // the line goes on in the next chunk
        }
        store.takeLine(QByteArrayView(line, lineLength));
        lineLength = 0;
    }
    ReadResult read;
    char probe;
    read.complete = lineLength == 0 && position == available && device.read(&probe, 1) == 0;
    return read;
}

CheckResult checkIndex(const IndexStore& store, const std::function<void(int item)>& onAccepted) {
    if (store.itemCount() == 0) return {CheckOutcome::Empty, 0, 0};
    const int count = store.itemCount();
    for (int item = 1; item <= count; ++item) {
        const int length = store.lineLength(item);
        if (length != RecordLength) return {CheckOutcome::Corrupted, item, length};
        if (onAccepted) onAccepted(item);
    }
    return {CheckOutcome::Accepted, 0, 0};
}

Outcome writeIndex(QIODevice& device, const IndexStore& store) {
    QByteArray chunk;
    chunk.reserve(WriteChunkItems * (NumberedLineLength + LineEndLength));
    for (int item = 1; item <= store.itemCount(); ++item) {
        chunk.append(store.lineView(item));
        chunk.append(LineEnd, LineEndLength);
        if (item % WriteChunkItems == 0 || item == store.itemCount()) {
            if (Outcome written = writeAll(device, chunk.constData(), chunk.size()); !written)
                return written;
            chunk.resize(0);  // keeps the reserved room
        }
    }
    return {};
}

Outcome writeBytes(QIODevice& device, QByteArrayView bytes) {
    return writeAll(device, bytes.data(), bytes.size());
}

}  // namespace quorvel
