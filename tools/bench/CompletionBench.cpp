// What one keystroke in the instruction box costs when a Launch List group is as large as it can
// be (32767 names): a search that finds nothing, a match in the middle and one near the start,
// and a change of the group with the keystroke after it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/Context.h"
#include "interpreter/Autocompletion.h"

namespace orbilo {
namespace {

// Varied names, as a real list holds: different first letters, mixed capitals, some accents.
std::string VariedName(int number) {
    static const char* const kStems[] = {"Editor", "report", "Über",   "Backup", "Zip",  "Café",
                                         "mail",   "Notes",  "Player", "Game",   "Tool", "Viewer",
                                         "Chart",  "Sync",   "Éclair", "Term"};
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", number);
    return std::string(kStems[number % 16]) + " " + digits;
}

// Names that all share their first fifteen bytes: the case where a walk through the names would have
// to compare every one of them in full, and where the sorted index has the most ties.
std::string SharedPrefixName(int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", number);
    return std::string("Program Number ") + digits;
}

template <typename MakeName>
Context FullProgramGroup(MakeName makeName) {
    Context ctx;
    for (int i = 0; i < kMaxGroupItems; ++i) ctx.launchList[Group::Program].Append(makeName(i), "/opt/tool");
    return ctx;
}

void RunKeystrokes(benchmark::State& state, Context& ctx, const std::string& text, bool expectMatch) {
    Autocompletion completion(ctx.launchList, ctx.siblings, ctx.interpreter);
    if (completion.OnChange(text).has_value() != expectMatch) {
        state.SkipWithError("the benchmark's text does not behave as intended");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(completion.OnChange(text));
    }
}

void BM_NoMatchVariedNames(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    RunKeystrokes(state, ctx, "p-qu", false);
}
BENCHMARK(BM_NoMatchVariedNames)->Unit(benchmark::kMicrosecond);

void BM_NoMatchSharedPrefix(benchmark::State& state) {
    Context ctx = FullProgramGroup(SharedPrefixName);
    RunKeystrokes(state, ctx, "p-program number x", false);
}
BENCHMARK(BM_NoMatchSharedPrefix)->Unit(benchmark::kMicrosecond);

void BM_MatchMiddle(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    RunKeystrokes(state, ctx, "p-" + VariedName(16383).substr(0, 8), true);
}
BENCHMARK(BM_MatchMiddle)->Unit(benchmark::kMicrosecond);

void BM_MatchMiddleSharedPrefix(benchmark::State& state) {
    Context ctx = FullProgramGroup(SharedPrefixName);
    RunKeystrokes(state, ctx, "p-program number 1638", true);
}
BENCHMARK(BM_MatchMiddleSharedPrefix)->Unit(benchmark::kMicrosecond);

void BM_MatchNearStart(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    RunKeystrokes(state, ctx, "p-ga", true);
}
BENCHMARK(BM_MatchNearStart)->Unit(benchmark::kMicrosecond);

// A change of the group and the keystroke after it, timed together: the index follows the
// change as it is made, so the change carries what the keystroke used to pay for re-sorting.
void BM_RenameThenKeystroke(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    LaunchGroup& programs = ctx.launchList[Group::Program];
    Autocompletion completion(ctx.launchList, ctx.siblings, ctx.interpreter);
    completion.Prepare();
    int renamed = 0;
    for (auto _ : state) {
        programs.Rename(renamed, VariedName(kMaxGroupItems - 1 - renamed));
        renamed = (renamed + 1) % kMaxGroupItems;
        benchmark::DoNotOptimize(completion.OnChange("p-qu"));
    }
}
BENCHMARK(BM_RenameThenKeystroke)->Unit(benchmark::kMicrosecond);

// Removing the first item moves every later position: the dearest change there is.
void BM_RemoveFirstThenKeystroke(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    LaunchGroup& programs = ctx.launchList[Group::Program];
    Autocompletion completion(ctx.launchList, ctx.siblings, ctx.interpreter);
    completion.Prepare();
    int added = 0;
    for (auto _ : state) {
        programs.Remove(0);
        benchmark::DoNotOptimize(completion.OnChange("p-qu"));
        state.PauseTiming();
        programs.Append(VariedName(added++ % kMaxGroupItems), "/opt/tool");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveFirstThenKeystroke)->Unit(benchmark::kMicrosecond);

void BM_AppendThenKeystroke(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    LaunchGroup& programs = ctx.launchList[Group::Program];
    programs.Remove(programs.LastIndex());
    Autocompletion completion(ctx.launchList, ctx.siblings, ctx.interpreter);
    completion.Prepare();
    for (auto _ : state) {
        programs.Append("Game 99999", "/opt/tool");
        benchmark::DoNotOptimize(completion.OnChange("p-qu"));
        state.PauseTiming();
        programs.Remove(programs.LastIndex());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendThenKeystroke)->Unit(benchmark::kMicrosecond);

// The whole index of a full group sorted once, as after the list's load.
void BM_SortFullGroup(benchmark::State& state) {
    Context ctx = FullProgramGroup(VariedName);
    for (auto _ : state) {
        Autocompletion completion(ctx.launchList, ctx.siblings, ctx.interpreter);
        completion.Prepare();
    }
}
BENCHMARK(BM_SortFullGroup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilo
