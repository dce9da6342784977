#include "datastorage/ProgressData.h"
#include "kernel/JobsPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Zelto::DataStorage;

TEST(ProgressData, UnitsOfAStep) {
  ProgressData p;
  p.step();  // unknown step count reports 0
  EXPECT_EQ(p.value(), 0.0);
  p.setStepCount(4);
  p.step();
  p.step();
  EXPECT_DOUBLE_EQ(p.value(), 0.5);
  for (int i = 0; i < 6; ++i) p.step();
  EXPECT_DOUBLE_EQ(p.value(), 1.0);  // ratio capped at 1
}

TEST(ProgressData, NextStepCapsAtTheStage) {
  ProgressData p;
  p.setStepCount(4);
  p.step(4);
  p.nextStep(0.25);
  EXPECT_DOUBLE_EQ(p.stageFraction.load(), 1.0);
  EXPECT_DOUBLE_EQ(p.stepWeight.load(), 0.0);
}

TEST(ProgressData, NestedStageMapsOntoParentStep) {
  ProgressData p;
  p.nextStep(0.3);
  p.setStepCount(10);
  for (int i = 0; i < 5; ++i) p.step();
  EXPECT_DOUBLE_EQ(p.value(), 0.15);
  {
    ProgressStage stage(&p);
    EXPECT_DOUBLE_EQ(p.stageFraction.load(), 0.0);
    EXPECT_DOUBLE_EQ(p.stageScale.load(), 0.3);
    EXPECT_DOUBLE_EQ(p.stageOffset.load(), 0.15);
    // the nested routine reports 0..1 of its own; it lands in 0.15..0.45
    p.setStepCount(2);
    p.step();
    EXPECT_DOUBLE_EQ(p.value(), 0.15 + 0.5 * 0.3);
    p.step();
    EXPECT_DOUBLE_EQ(p.value(), 0.45);
  }
  EXPECT_EQ(p.stepCount.load(), 10);
  EXPECT_DOUBLE_EQ(p.stepWeight.load(), 0.3);
  EXPECT_DOUBLE_EQ(p.stageScale.load(), 1.0);
  EXPECT_DOUBLE_EQ(p.stageFraction.load(), 0.45);
}

TEST(ProgressData, WeightedPhasesOfNestedStagesSum) {
  // Outer: phases 0.25 and 0.75; each phase runs a nested routine with two
  // halves. The overall value walks 0 -> 1 monotonically and ends at 1.
  ProgressData p;
  StagePlan plan;
  plan.set("load", 1);
  plan.set("render", 3);
  std::vector<double> seen;
  ProgressStage outer(&p);
  for (const char* phase : {"load", "render"}) {
    p.nextStep(plan.fraction(phase));
    ProgressStage inner(&p);
    for (int half = 0; half < 2; ++half) {
      p.nextStep(0.5);
      p.setStepCount(4);
      for (int u = 0; u < 4; ++u) {
        p.step();
        seen.push_back(p.value());
      }
    }
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i] + 1e-12);
  EXPECT_DOUBLE_EQ(seen[3], 0.125);   // half of the load phase
  EXPECT_DOUBLE_EQ(seen[7], 0.25);    // load phase done
  EXPECT_DOUBLE_EQ(seen[11], 0.625);  // half of render
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
}

TEST(ProgressData, PushPopOnFreshObjectAndEmptyPop) {
  ProgressData p;
  p.popStage();  // nothing open: nothing happens
  EXPECT_EQ(p.stageDepth(), 0);
  p.pushStage();
  p.popStage();
  EXPECT_DOUBLE_EQ(p.stageFraction.load(), 0.0);
  EXPECT_EQ(p.stageDepth(), 0);
  ProgressStage none(nullptr);  // a null pointer is allowed everywhere
  EXPECT_EQ(none.data(), nullptr);
}

TEST(ProgressData, GuardClosesOnException) {
  ProgressData p;
  try {
    ProgressStage stage(&p);
    EXPECT_EQ(p.stageDepth(), 1);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(p.stageDepth(), 0);
}

TEST(ProgressData, ResetKeepsDisplayRange) {
  ProgressData p;
  p.setDisplayRange(0, 100);
  p.progress = 0.496;
  EXPECT_EQ(p.displayValue(), 50);
  p.progress = 0.004;
  EXPECT_EQ(p.displayValue(), 0);
  p.setDisplayRange(10, 30);
  p.setCanceled(true);
  p.pushStage();
  p.reset();
  EXPECT_FALSE(p.isCanceled());
  EXPECT_EQ(p.value(), 0.0);
  EXPECT_EQ(p.stageDepth(), 0);
  EXPECT_EQ(p.displayMinimum, 10);
  EXPECT_EQ(p.displaySpan, 20);
}

TEST(StagePlan, Fractions) {
  StagePlan plan;
  plan.set("a", 1);
  plan.set("b", -3);  // weights are taken by magnitude
  EXPECT_DOUBLE_EQ(plan.fraction("a"), 0.25);
  EXPECT_DOUBLE_EQ(plan.fraction("b"), 0.75);
  EXPECT_DOUBLE_EQ(plan.fraction("c"), 0.0);
  StagePlan zero;
  zero.set("a", 0);
  zero.set("b", 0);
  EXPECT_DOUBLE_EQ(zero.fraction("a"), 0.0);
}

TEST(ProgressData, ConcurrentUnitsAreNotLost) {
  ProgressData p;
  const int perThread = 20000;
  const int threads = 4;
  p.setStepCount(perThread * threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i = 0; i < perThread; ++i) p.step();
    });
  for (auto& t : pool) t.join();
  EXPECT_EQ(p.doneCount.load(), perThread * threads);
  p.step(0);  // the next report recomputes from the counters
  EXPECT_DOUBLE_EQ(p.value(), 1.0);
}

TEST(ProgressData, CancellationReachesPoolWorkers) {
  ProgressData p;
  std::atomic<int> processed{0};
  std::atomic<bool> sawCancel{false};
  const uint32_t units = 4096;
  p.setStepCount(int(units));
  JobsPool::parallelFor(0, units, [&](uint32_t first, uint32_t last) {
    for (uint32_t i = first; i < last; ++i) {
      if (p.isCanceled()) {
        sawCancel = true;
        return;
      }
      if (processed.fetch_add(1) == 64) p.setCanceled(true);
      p.step();
    }
  });
  EXPECT_TRUE(sawCancel.load());
  EXPECT_LT(processed.load(), int(units));
  // The work done so far is kept and reported.
  EXPECT_EQ(p.doneCount.load(), processed.load());
}
