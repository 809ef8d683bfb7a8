#pragma once
#include <functional>

#include <benchmark/benchmark.h>

#include "Frame.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace bench_support {

enum class AfterLoad { Busy, Idle };

// Times `step` and the frame it causes on a fresh window that has just loaded a synthetic image
// and painted it: the window and the load are made, and taken down, outside the timing. `Idle`
// lets the window do all the load left it to do, as it would before a user's next click.
inline void TimeOnFreshLoad(benchmark::State& st, AfterLoad after,
                            const std::function<void(testing_support::Editor&)>& step) {
    PaintTotal paint(st);
    for (auto _ : st) {
        st.PauseTiming();
        {
            testing_support::Editor ed;
            if (!OnScreen(ed.Window())) st.SkipWithError("the window was never shown");
            ed.LoadImage(testing_support::MakeSyntheticRom());
            Frame frame(ed.Window(), paint);
            const auto before = paint.total;
            if (after == AfterLoad::Idle)
                Idle();
            else
                frame.Paint();
            paint.total = before;
            st.ResumeTiming();
            step(ed);
            after == AfterLoad::Idle ? frame.Show() : frame.Paint();
            st.PauseTiming();
        }
        st.ResumeTiming();
    }
}

}  // namespace bench_support
