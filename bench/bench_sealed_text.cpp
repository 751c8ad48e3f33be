// Cost of the sealed text: our PBKDF2-HMAC-SHA1 against OpenSSL's
// PKCS5_PBKDF2_HMAC at the side files' 2,999,999 iterations, and the cost of
// reading a project folder's side files (a measurement file and 10 mask
// files sharing one salt) cold, warm, and as it would be with one derivation
// per file.
//
// Usage: bench_sealed_text [REPEATS]   (default 3; the median is printed)
#include "BenchSupport.h"
#include "project/core/ClassUtility.h"
#include "project/core/Pbkdf2.h"
#include "project/core/SideFiles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

using namespace plyscope::project;

namespace {

// Runs f exactly once and returns wall time in seconds. The clock is monotonic, so a change of the
// system time during a long derivation cannot distort the result.
double seconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Needs repeats of at least 1, since with no samples the index below would read an empty vector;
// main clamps its argument for this. An even count gives the upper of the two middle times: 4
// repeats pick t[2], the third smallest.
double median(const std::function<void()>& f, int repeats) {
    std::vector<double> t;
    for (int i = 0; i < repeats; ++i)
        t.push_back(seconds(f));
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Records differ only in position and name, and each is 40 x 30, which matches the area of 1200.
// Record 2, for example, spans x 21 to 61 and y 40.5 to 70.5.
std::vector<ItemInfo> sampleRecords(int n) {
    std::vector<ItemInfo> records;
    for (int i = 0; i < n; ++i) {
        ItemInfo r;
        r.type = "Rectangle";
        r.x = 10.5 * i;
        r.y = 20.25 * i;
        r.x_end = 10.5 * i + 40;
        r.y_end = 20.25 * i + 30;
        r.color = QColor(255, 0, 0);
        r.width = 2;
        r.brush = QColor(0, 0, 0, 0);
        r.area_type = true;
        r.SyncLayer_type = "";
        r.name = QStringLiteral("RECT %1").arg(i);
        r.area = 1200.0;
        r.PixelCalibration = 0.25;
        r.unit = "um";
        r.margin = 6.0;
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace

int main(int argc, char** argv) {
    // atoi turns text that is not a number into 0, which becomes 1 here, so median always has a
    // sample.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const SealedTextSecrets secrets = randomSecrets();
    const QByteArray pass = secrets.passphrase.toLatin1();
    unsigned char salt[kSaltBytes];
    RAND_bytes(salt, sizeof salt);

    // Both buffers get their full size up front because the derivations write into them in place.
    // They keep the last run's key, which is compared further down.
    std::vector<std::uint8_t> ours(kKeyBytes), theirs(kKeyBytes);
    const double tOpenssl = median(
        [&] {
            PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()), salt, sizeof salt,
                              kSealIterations, EVP_sha1(), kKeyBytes, theirs.data());
        },
        repeats);
    const double tOurs = median(
        [&] {
            pbkdf2_hmac_sha1({reinterpret_cast<const std::uint8_t*>(pass.constData()),
                              static_cast<size_t>(pass.size())},
                             {salt, sizeof salt}, kSealIterations, ours);
        },
        repeats);
    std::printf("PBKDF2-HMAC-SHA1, %d iterations, 32 bytes (median of %d)\n", kSealIterations,
                repeats);
    std::printf("  OpenSSL PKCS5_PBKDF2_HMAC  %8.3f s\n", tOpenssl);
    // The factor is OpenSSL's time over ours, so 3 s against 1.5 s prints 2.00x, and a value below
    // 1 means ours is slower.
    std::printf("  ours                       %8.3f s   %.2fx faster, same bytes: %s\n", tOurs,
                tOpenssl / tOurs, ours == theirs ? "yes" : "NO");

    // A folder with a measurement file of 200 records and 10 mask files,
    // all written by one codec and so sharing one salt.
    QTemporaryDir dir;
    QStringList layers;
    {
        // The writer lives only in this block; the reads below use codecs of their own, so the
        // cold figure does not profit from a key the writer object holds.
        ClassUtility writer(secrets);
        save_temp(writer, dir.path(), sampleRecords(200), nullptr);
        for (int i = 0; i < 10; ++i) {
            layers << QStringLiteral("Layer %1").arg(i);
            std::vector<FillEntry> entries(20,
                                           {100, 200, 0, 0, 255, 5, layers.back(), layers.back()});
            save_mask(writer, dir.path(), layers.back(), entries, nullptr);
        }
    }
    // The codec comes from the caller, because whether it already remembers the key is what
    // separates the cold run from the warm ones.
    auto readFolder = [&](ClassUtility& u) {
        read_measurement_file(u, dir.path(), std::nullopt);
        for (const QString& layer : layers)
            read_mask_file(u, dir.path(), layer, layers, std::nullopt);
    };
    ClassUtility reader(secrets);
    // Timed once and before anything else uses this reader: a second pass would already be warm.
    // The derivation count is taken before the warm runs for the same reason, so it covers the
    // cold pass alone.
    const double cold = seconds([&] { readFolder(reader); });
    const int coldDerivations = reader.derivations();
    const double warm = median([&] { readFolder(reader); }, repeats);
    // What every file costs when each read derives its key again.
    const double perFile = seconds([&] {
        // A new codec for every file, 1 + 10 = 11 in all, keeps any key from carrying over to the
        // next read.
        ClassUtility fresh(secrets);
        read_measurement_file(fresh, dir.path(), std::nullopt);
        for (const QString& layer : layers) {
            ClassUtility again(secrets);
            read_mask_file(again, dir.path(), layer, layers, std::nullopt);
        }
    });
    std::printf("\nReading a folder: measurement file (200 records) + 10 mask files, one salt\n");
    std::printf("  cold (key derived once: %d)     %8.3f s\n", coldDerivations, cold);
    std::printf("  warm (key remembered)          %8.3f s   %.0fx faster than cold\n", warm,
                cold / warm);
    std::printf("  one derivation per file (11)   %8.3f s   %.1fx slower than cold\n", perFile,
                perFile / cold);
    // Scales the single OpenSSL median by the 11 files, so the time for reading and parsing them
    // is not included.
    std::printf("  one OpenSSL derivation per file, estimated %.3f s\n", 11 * tOpenssl);
    // The exit status reflects only whether both derivations gave the same key; slow timings do
    // not fail the run.
    return ours == theirs ? 0 : 1;
}
