// Reading a note for display, as it happens on every keystroke while a note is edited: pasted code, XML
// and prose of 64 KB, and texts made mostly of the characters that begin inline HTML and entities.
#include "VorlenkCore/Notes/NoteDocument.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

// Times NoteDocument::parsing over generated texts. Each benchmark builds its text once, with
// state.range(0) as its length in QChars, and hands it to parse, which runs the timed loop and
// sets the throughput. The sizes go up by a factor of four, so a parser of linear cost takes about
// four times as long at each step and one of quadratic cost about sixteen.
constexpr qsizetype noteSize = 64 * 1024;

QString repeatedTo(const QString& unit, qsizetype size) {
    QString text;
    text.reserve(size + unit.size());
    // The loop can pass size by less than one unit, which the reserve above allows for: a unit of
    // 60 and a size of 100 grow to 120 and are cut to 100. An empty unit would never end it.
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    return text;
}

void parse(benchmark::State& state, const QString& text) {
    for (auto _ : state) {
        auto document = NoteDocument::parsing(text);
        benchmark::DoNotOptimize(document);
    }
    // A QChar takes two bytes, so 65,536 characters count as 131,072 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

void NoteParseCode(benchmark::State& state) {
    parse(state,
          repeatedTo(QStringLiteral("if (a < b && c > d) { x = y & z; v.push_back(<T>(w)); } // a<b\n"),
                     state.range(0)));
}
BENCHMARK(NoteParseCode)->Arg(noteSize / 4)->Arg(noteSize)->Unit(benchmark::kMillisecond);

void NoteParseXml(benchmark::State& state) {
    parse(state,
          repeatedTo(
              QStringLiteral("<item id=\"42\" name='x &amp; y'><value>3 &lt; 4</value><!-- n --></item>\n"),
              state.range(0)));
}
BENCHMARK(NoteParseXml)->Arg(noteSize / 4)->Arg(noteSize)->Unit(benchmark::kMillisecond);

void NoteParseProse(benchmark::State& state) {
    parse(state, repeatedTo(QStringLiteral("The *lease* ends in May, so call Anna before the **first** & ask "
                                           "about the [keys](https://example.com/keys) and `deposit`.\n"),
                            state.range(0)));
}
BENCHMARK(NoteParseProse)->Arg(noteSize / 4)->Arg(noteSize)->Unit(benchmark::kMillisecond);

void NoteParseOpeningAngles(benchmark::State& state) {
    parse(state, QString(state.range(0), QLatin1Char('<')));
}
BENCHMARK(NoteParseOpeningAngles)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

void NoteParseAmpersands(benchmark::State& state) {
    parse(state, QString(state.range(0), QLatin1Char('&')));
}
BENCHMARK(NoteParseAmpersands)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
