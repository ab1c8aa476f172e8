// The cipher's share of saving and opening a large drawing (about 256 KiB of text).
#include <benchmark/benchmark.h>

#include "model/cipher.h"
#include "model/files.h"

namespace {

// Repeats one line until the text holds at least 128 Ki UTF-16 units, about 256 KiB.
QString largeText()
{
    QString text;
    while (text.size() < 128 * 1024)
        text += QStringLiteral("电灯12‖L12‖1‖电灯‖0‖0‖340‖120‖10‖6‖真‖\r\n");
    return text;
}

void BM_EncipherText(benchmark::State& state)
{
    const QString text = largeText();
    const QString pass = qm::defaultPassPhrase();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::encipherText(text, pass));
}
BENCHMARK(BM_EncipherText)->Unit(benchmark::kMillisecond);

void BM_DecipherText(benchmark::State& state)
{
    const QString pass = qm::defaultPassPhrase();
    // Enciphered once outside the loop; the byte count below is the number of iterations times the
    // enciphered size, which gives a throughput figure.
    const QByteArray data = qm::encipherText(largeText(), pass);
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::decipherText(data, pass));
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}
BENCHMARK(BM_DecipherText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
