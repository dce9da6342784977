#pragma once
// Progress and cancellation of a long operation: nested, weighted stages.
// A routine opens a ProgressStage, and for each phase calls nextStep(weight),
// setStepCount(units) and step() per unit, polling isCanceled(). step() is
// lock-free and may be called from any worker thread.

#include <QMap>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Zelto {
namespace DataStorage {

class BaseProgressData {
public:
  BaseProgressData() = default;
  BaseProgressData(const BaseProgressData&) = delete;
  BaseProgressData& operator=(const BaseProgressData&) = delete;
  virtual ~BaseProgressData() = default;

  virtual void step() { doneCount.fetch_add(1); }
  virtual void step(int32_t n) { doneCount.fetch_add(n); }

  // Units of the current step; 0 or less means unknown. Changed under mutex.
  std::atomic<int32_t> stepCount{0};
  // Units done in the current step; changed only by atomic additions.
  std::atomic<int32_t> doneCount{0};

protected:
  std::recursive_mutex mutex;
};

class ProgressData : public BaseProgressData {
public:
  ProgressData() = default;
  ~ProgressData() override = default;

  void step() override { step(1); }
  void step(int32_t n) override;

  void setStepCount(int32_t n);
  void nextStep(double weight);
  void pushStage();
  void popStage();
  void reset();

  bool isCanceled() const { return (canceled.load(std::memory_order_acquire) & 1) != 0; }
  // Owner side: ask the workers to stop, or let them run again.
  void setCanceled(bool on) { canceled.store(on ? 1 : 0, std::memory_order_release); }

  double value() const { return progress.load(std::memory_order_acquire); }
  // Value a display of range displayMinimum..displayMinimum+displaySpan shows.
  int displayValue() const;
  void setDisplayRange(int minimum, int maximum) {
    displayMinimum = minimum;
    displaySpan = maximum - minimum;
  }
  int stageDepth();

  std::atomic<uint8_t> canceled{0};
  std::atomic<double> progress{0.0};
  // Stage state: written under the mutex, read without it by step().
  std::atomic<double> stageOffset{0.0};
  std::atomic<double> stageFraction{0.0};
  std::atomic<double> stepWeight{1.0};
  std::atomic<double> stageScale{1.0};
  int32_t displayMinimum = 0;
  int32_t displaySpan = 100;

private:
  struct StageRecord {
    int32_t stepCount;
    double stageOffset;
    double stageFraction;
    double stepWeight;
    double stageScale;
  };
  void commitDoneUnits();
  std::vector<StageRecord> stages;
};

// Scoped nested stage over a progress pointer that may be null; closes the
// stage on every way out.
class ProgressStage {
public:
  explicit ProgressStage(ProgressData* data) : m_data(data) {
    if (m_data) m_data->pushStage();
  }
  ~ProgressStage() {
    if (m_data) m_data->popStage();
  }
  ProgressStage(const ProgressStage&) = delete;
  ProgressStage& operator=(const ProgressStage&) = delete;
  ProgressData* data() const { return m_data; }

private:
  ProgressData* m_data;
};

// Relative weights of named phases turned into step weights.
class StagePlan {
public:
  void set(const QString& name, double weight);
  double fraction(const QString& name) const;

  QMap<QString, double> weights;
  double total = 0.0;
};

}  // namespace DataStorage
}  // namespace Zelto
