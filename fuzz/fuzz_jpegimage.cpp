// libFuzzer target: every input is written to a file and loaded as a die picture.

#include "Exception.h"
#include "JPEGImage.h"

#include <QFile>
#include <QHashFunctions>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// libjpeg-turbo comes from the system, uninstrumented, so the fuzzer cannot see
// which of its paths an input took and would keep only a couple of inputs.
// The outcome of each load, told apart by its message or by the picture's
// shape, is handed to it instead through libFuzzer's extra counters.
constexpr size_t OutcomeCount = 4096;
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t Outcomes[OutcomeCount];

void Count(size_t hash)
{
    uint8_t& counter = Outcomes[hash % OutcomeCount];
    if (counter < 255)
        ++counter;
}

// Byte counts and offsets in a decoder message would make nearly every input
// look new; marker and table codes (in hex) do lead the decoder down other
// paths, so they stay.
size_t MessageHash(const char* message)
{
    static const QRegularExpression count(QStringLiteral("(?<![0-9a-fA-Fx])[0-9]+(?![0-9a-fA-Fx])"));
    return qHash(QString::fromUtf8(message).replace(count, QStringLiteral("#")));
}

// One picture object for the whole run, as in the game, so that anything a
// bad input leaves behind in the decoder shows up on the inputs after it.
class TFuzzLoader
{
public:
    TFuzzLoader() : Path(Dir.filePath(QStringLiteral("input.jpg"))), Image(TJPEGImage::Create())
    {
        if (!Dir.isValid() || !Image)
            std::abort();
    }

    void Load(const uint8_t* data, size_t size);

private:
    QTemporaryDir Dir;
    QString Path;
    std::unique_ptr<TJPEGImage> Image;
};

void TFuzzLoader::Load(const uint8_t* data, size_t size)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();

    const QImage before = Image->Picture();
    try {
        Image->LoadFromFile(Path);
    } catch (const Exception& failure) {
        // A failed load keeps the picture there was.
        if (Image->Picture().cacheKey() != before.cacheKey())
            std::abort();
        Count(MessageHash(failure.what()));
        return;
    }
    const QImage& loaded = Image->Picture();
    if (loaded.isNull() || loaded.format() != QImage::Format_RGB32)
        std::abort();
    Count(qHashMulti(0, std::bit_width(unsigned(loaded.width())), std::bit_width(unsigned(loaded.height()))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TFuzzLoader loader;
    loader.Load(data, size);
    return 0;
}
