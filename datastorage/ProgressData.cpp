#include "datastorage/ProgressData.h"

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace DataStorage {

void ProgressData::step(int32_t n) {
  doneCount.fetch_add(n);
  double old = progress.load();
  // A report that loses the race reads the counters again and retries: a
  // dropped last report would leave the display short of the work done, and
  // a value computed before another thread's store must not land after it.
  // Every failed exchange means another report got through, so the loop ends.
  for (;;) {
    const int32_t total = stepCount.load();
    const double r = total > 0 ? double(doneCount.load()) / double(total) : 0.0;
    const double p =
        std::min(1.0, stageFraction.load() + stepWeight.load() * r) * stageScale.load() + stageOffset.load();
    if (progress.compare_exchange_weak(old, p)) return;
  }
}

void ProgressData::commitDoneUnits() {
  const int32_t done = doneCount.load();
  const int32_t total = stepCount.load();
  if (done > 0 && total > 0)
    stageFraction = stageFraction.load() + std::min(1.0, double(done) / double(total)) * stepWeight.load();
}

void ProgressData::setStepCount(int32_t n) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  stepCount = n;
  doneCount = 0;
}

void ProgressData::nextStep(double weight) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  if (doneCount.load() > 0 && stepCount.load() > 0) {
    commitDoneUnits();
    doneCount = 0;
  }
  const double fraction = stageFraction.load();
  // The steps of a stage never add up to more than the stage.
  stepWeight = weight + fraction > 1.0 ? 1.0 - fraction : weight;
}

void ProgressData::pushStage() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  commitDoneUnits();
  stages.push_back({stepCount.load(), stageOffset.load(), stageFraction.load(), stepWeight.load(),
                    stageScale.load()});
  stageScale = stageScale.load() * stepWeight.load();
  doneCount = 0;
  stageOffset = progress.load();
  stageFraction = 0.0;
  stepWeight = 1.0;
}

void ProgressData::popStage() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  if (stages.empty()) return;
  const StageRecord r = stages.back();
  doneCount = 0;
  stepCount = r.stepCount;
  stageOffset = r.stageOffset;
  stepWeight = r.stepWeight;
  stageScale = r.stageScale;
  double fraction = r.stageFraction + r.stepWeight;
  if (r.stepWeight == 1.0 && fraction == 1.0) fraction = 0.0;
  stageFraction = fraction;
  stages.pop_back();
}

void ProgressData::reset() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  stepCount = 0;
  doneCount = 0;
  canceled.store(0);
  progress.store(0.0);
  stageOffset = 0.0;
  stageFraction = 0.0;
  stepWeight = 1.0;
  stageScale = 1.0;
  stages.clear();
}

int ProgressData::stageDepth() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  return int(stages.size());
}

int ProgressData::displayValue() const {
  const double v = double(displaySpan) * progress.load();
  return displayMinimum + int(v < 0.0 ? v - 0.5 : v + 0.5);
}

void StagePlan::set(const QString& name, double weight) {
  const double w = std::fabs(weight);
  weights[name] = w;
  total += w;
}

double StagePlan::fraction(const QString& name) const {
  const auto it = weights.constFind(name);
  if (it == weights.constEnd()) return 0.0;
  return *it / (total == 0.0 ? 1.0 : total);
}

}  // namespace DataStorage
}  // namespace Zelto
