#pragma once
#include <functional>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace bench_support {

enum class AfterLoad { Busy, Idle };

// Times `step` alone on a fresh window that has just loaded a synthetic image: the window and
// the load are made, and taken down, outside the timing. `Idle` lets the window handle what the
// load left it to do, as it would before a user's next click.
inline void TimeOnFreshLoad(benchmark::State& st, AfterLoad after,
                            const std::function<void(testing_support::Editor&)>& step) {
    for (auto _ : st) {
        st.PauseTiming();
        {
            testing_support::Editor ed;
            ed.LoadImage(testing_support::MakeSyntheticRom());
            if (after == AfterLoad::Idle) QCoreApplication::sendPostedEvents();
            st.ResumeTiming();
            step(ed);
            st.PauseTiming();
        }
        st.ResumeTiming();
    }
}

}  // namespace bench_support
