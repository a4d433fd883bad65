// The compressed stream codec over the JSON of watch task frames (about 1 MB): bytes in per second,
// both ways.
#include "Platform/Compression/Lzfse.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

// The fixed seed gives both benchmarks the same input. Records are added until the text reaches
// 1,000,000 bytes, so it ends less than one record beyond that.
QByteArray sampleJson() {
    QRandomGenerator rng(3);
    QByteArray json = "[";
    for (int i = 0; json.size() < 1'000'000; ++i) {
        json +=
            R"({"completion":0,"createdAt":)" + QByteArray::number(7.6e8 + rng.bounded(10'000'000)) +
            R"(,"id":")" + QByteArray::number(rng.generate64(), 16) +
            QByteArray::number(rng.generate64(), 16) +
            R"(","isAnytime":true,"isCompleted":false,"isDelegated":false,"isFlagged":false,"isInInbox":false,)"
            R"("isInSomedayMaybe":false,"isInToday":false,"isLogged":false,"isWaitingFor":false,"projectId":"p-)" +
            QByteArray::number(i % 40) + R"(","tagIds":[],"title":"Call about the lease, item )" +
            QByteArray::number(i) + R"(","type":"task"},)";
    }
    // Each record ends in a comma, so an empty object closes the array and keeps the JSON valid.
    return json + "{}]";
}

void BM_LzfseCompress(benchmark::State& state) {
    const QByteArray input = sampleJson();
    qsizetype compressed = 0;
    for (auto _ : state) {
        const QByteArray out = Lzfse::compress(input);
        compressed = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * input.size());
    // Compressed size over input size, so smaller is better: 250,000 bytes from 1,000,000 would
    // give 0.25.
    state.counters["ratio"] = double(compressed) / double(input.size());
}
BENCHMARK(BM_LzfseCompress)->Unit(benchmark::kMillisecond);

void BM_LzfseDecompress(benchmark::State& state) {
    const QByteArray input = sampleJson();
    // Compressed once, ahead of the loop, so only decompression is timed.
    const QByteArray stream = Lzfse::compress(input);
    for (auto _ : state) {
        const QByteArray out = Lzfse::decompress(stream);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the JSON's size, not the stream's, so the rate compares directly with the one for
    // compression.
    state.SetBytesProcessed(qint64(state.iterations()) * input.size());
}
BENCHMARK(BM_LzfseDecompress)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
