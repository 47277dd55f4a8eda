#include "calc/go.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/control_names.h"
#include "calc/formula_steps.h"
#include "calc/grounding_input.h"
#include "calc/grounding_result.h"
#include "calc/impulse_table.h"
#include "calc/main_electrode.h"
#include "calc/rods.h"
#include "calc/run_recorder.h"
#include "calc/utilization_factors.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak {

namespace {

// Every result text is right-aligned in at least this many characters.
constexpr int kResultWidth = 8;

// One run: a fresh record, filled step by step; every result text goes out as soon as it is
// formed, so an error leaves exactly the earlier writes behind.
class Calculation {
 public:
  explicit Calculation(GroundingWindow& window) : window_(window) {}

  void Run() {
    ReadCommonInputs();
    ReadCrossSection();
    result_.RayUtilizationFactor = RayGroupFactor(input_.RayCount, input_.RayLength);
    ComputeMainElectrode();
    input_.Reinforce = window_.Checked(Switch::Reinforce);
    if (input_.Reinforce) {
      ReadRods();
      ComputeRods();
    } else {
      WritePlainResult();
    }
    ComputeMainImpulse();
    ComputeNaturalGrounding();
    if (input_.Reinforce) {
      ComputeRodImpulse();
    } else {
      EmptyRodFields();
    }
  }

  // The finished run's values; the table positions are those its lookups took. Every number
  // of the record is set, so that a record can be filled again for the next run.
  void Fill(CalculationRecord& record) const {
    const bool rods = input_.Reinforce;
    record.input = input_;
    record.result = result_;
    record.main_current = main_current_;
    record.main_impulse_alone = main_impulse_alone_;
    record.rod_group_current = rod_group_current_;
    record.rod_current = rod_current_;
    record.rod_group_resistance = rod_group_resistance_;
    record.main_length = rods ? MainLength(input_) : 0;
    record.formula_diameter = input_.Layout == TElectrodeLayout::elVertical
                                  ? VerticalDiameter(input_.ElectrodeDiameter, input_.AngleSteel)
                                  : input_.ElectrodeDiameter;
    record.rod_factor_tabulated =
        rods && RodGroupFactorTabulated(input_.RodCount, record.main_length, input_.RodLength);
    record.main_impulse =
        Lookup(input_.SoilResistivity, input_.RayLength, result_.ElectrodeCurrent);
    record.rod_impulse =
        rods ? Lookup(input_.RodSoilResistivity, input_.RodLength, rod_current_) : ImpulseLookup{};
    FillFormulaSteps(record);
  }

 private:
  static ImpulseLookup Lookup(double rho, double length, double current) {
    // ImpulseColumn's clamp, on the one rounding.
    const std::int64_t column = UnclampedImpulseColumn(current);
    return {Indx(rho, length), static_cast<int>(std::clamp<std::int64_t>(column, 1, 8)),
            column < 1 || column > 8};
  }

  // Each input is read by the reader TakesWholeNumbers names for it.
  template <Field kField>
  std::int32_t ReadInteger() {
    static_assert(TakesWholeNumbers(kField));
    return TextToInteger(window_.Text(kField));
  }
  template <Field kField>
  long double ReadExtended() {
    static_assert(!TakesWholeNumbers(kField));
    return TextToReal(window_.Text(kField));
  }
  template <Field kField>
  double ReadReal() {
    return Store(ReadExtended<kField>());
  }
  template <Field kField>
  double ReadCentimetres() {
    return Store(Extended(ReadExtended<kField>()) / 100);
  }
  void Write(Field field, double value, int decimals) {
    window_.SetText(field, FixedText(value, kResultWidth, decimals));
  }

  void ReadCommonInputs() {
    input_.SoilResistivity = ReadInteger<Field::SoilResistivity>();
    input_.Depth = ReadReal<Field::Depth>();
    input_.LightningCurrent = ReadInteger<Field::LightningCurrent>();
    input_.RayCount = ReadInteger<Field::RayCount>();
    input_.RayLength = ReadReal<Field::RayLength>();
  }

  void ReadCrossSection() {
    input_.Section = window_.Chosen(Choice::Section) == static_cast<int>(TElectrodeSection::esPipe)
                         ? TElectrodeSection::esPipe
                         : TElectrodeSection::esStrip;
    if (input_.Section == TElectrodeSection::esPipe) {
      input_.ElectrodeDiameter = ReadCentimetres<Field::ElectrodeDiameter>();
      return;
    }
    input_.StripThickness = ReadCentimetres<Field::StripThickness>();
    input_.StripWidth = ReadCentimetres<Field::StripWidth>();
    input_.ElectrodeDiameter = EquivalentDiameter(input_.StripThickness, input_.StripWidth);
    window_.SetText(Field::ElectrodeDiameter,
                    GeneralText((Extended(input_.ElectrodeDiameter) * 100).value()));
  }

  void ComputeMainElectrode() {
    result_.MainResistance = 0;
    // A page index that names no layout reads nothing more and leaves the resistance at 0.
    input_.Layout = static_cast<TElectrodeLayout>(window_.Chosen(Choice::Layout));
    if (input_.Layout == TElectrodeLayout::elContour) {
      ReadContour();
    } else if (input_.Layout == TElectrodeLayout::elVertical) {
      input_.AngleSteel = window_.Checked(Switch::AngleSteel);
    }
    result_.MainResistance = SpreadingResistance(input_);
  }

  void ReadContour() {
    input_.ContourShape =
        window_.Chosen(Choice::ContourShape) == static_cast<int>(TContourShape::csDiameter)
            ? TContourShape::csDiameter
            : TContourShape::csRectangle;
    if (input_.ContourShape == TContourShape::csDiameter) {
      input_.ContourDiameter = ReadReal<Field::ContourDiameter>();
      return;
    }
    input_.ContourLength = ReadReal<Field::ContourLength>();
    input_.ContourWidth = ReadReal<Field::ContourWidth>();
    input_.ContourDiameter = EquivalentDiameter(input_.ContourLength, input_.ContourWidth);
    window_.SetText(Field::ContourDiameter, GeneralText(input_.ContourDiameter));
  }

  void ReadRods() {
    input_.RodCount = ReadInteger<Field::RodCount>();
    input_.RodLength = ReadInteger<Field::RodLength>();
    input_.RodDiameter = ReadCentimetres<Field::RodDiameter>();
    // The rods' soil is chosen by position in the list, not by the text; no item leaves 0.
    const int item = window_.Chosen(Choice::RodSoil);
    if (item >= 0 && item < static_cast<int>(kRodSoilItems.size())) {
      input_.RodSoilResistivity = kRodSoilItems[static_cast<std::size_t>(item)];
    }
  }

  void ComputeRods() {
    Write(Field::MainResistance, result_.MainResistance, 8);
    result_.RodResistance = RodSpreadingResistance(input_.RodSoilResistivity, input_.Depth,
                                                   input_.RodLength, input_.RodDiameter);
    Write(Field::RodResistance, result_.RodResistance, 8);
    rod_group_resistance_ = Store(Extended(result_.RodResistance) / input_.RodCount);
    const CurrentSplit split =
        SplitCurrent(rod_group_resistance_, result_.MainResistance, input_.LightningCurrent);
    main_current_ = split.main_current;
    rod_group_current_ = split.rod_group_current;
  }

  // Without rods the total is the stationary resistance; natural grounding does not enter it.
  void WritePlainResult() {
    std::string text = FixedText(result_.MainResistance, kResultWidth, 8);
    window_.SetText(Field::MainResistance, text);
    window_.SetText(Field::TotalResistance, std::move(text));
    main_current_ = input_.LightningCurrent;
  }

  void ComputeMainImpulse() {
    result_.ElectrodeCurrent = Store(Extended(main_current_) / input_.RayCount);
    Write(Field::ElectrodeCurrent, result_.ElectrodeCurrent, 8);
    // The ray length is the length also for the contour and the vertical electrode.
    result_.ImpulseCoefficient = LookupImpulseCoefficient(input_.SoilResistivity, input_.RayLength,
                                                          result_.ElectrodeCurrent);
    Write(Field::ImpulseCoefficient, result_.ImpulseCoefficient, 2);
    result_.MainImpulseResistance =
        Store((Extended(result_.MainResistance) * result_.ImpulseCoefficient) /
              (Extended(input_.RayCount) * result_.RayUtilizationFactor));
  }

  void ComputeNaturalGrounding() {
    main_impulse_alone_ = result_.MainImpulseResistance;
    input_.NaturalGrounding = window_.Checked(Switch::NaturalGrounding);
    if (input_.NaturalGrounding) {
      input_.NaturalResistance = ReadExtended<Field::NaturalResistance>();
      result_.MainImpulseResistance =
          Store(ParallelResistance(input_.NaturalResistance, result_.MainImpulseResistance));
    }
    Write(Field::MainImpulseResistance, result_.MainImpulseResistance, 8);
  }

  void ComputeRodImpulse() {
    rod_current_ = Store(Extended(rod_group_current_) / input_.RodCount);
    result_.RodImpulseCoefficient =
        LookupImpulseCoefficient(input_.RodSoilResistivity, input_.RodLength, rod_current_);
    Write(Field::RodImpulseCoefficient, result_.RodImpulseCoefficient, 2);
    // The current of one rod, not a resistance, is the factor here.
    result_.RodImpulseResistance = Store(Extended(rod_current_) * result_.RodImpulseCoefficient);
    Write(Field::RodImpulseResistance, result_.RodImpulseResistance, 2);
    result_.RodUtilizationFactor = RodGroupFactor(input_.RodCount, MainLength(input_),
                                                  input_.RodLength, result_.RayUtilizationFactor);
    Write(Field::RodUtilizationFactor, result_.RodUtilizationFactor, 2);
    result_.TotalResistance =
        Store(ParallelResistance(result_.RodImpulseResistance, result_.MainImpulseResistance) /
              result_.RodUtilizationFactor);
    Write(Field::TotalResistance, result_.TotalResistance, 2);
  }

  void EmptyRodFields() {
    for (const Field field : {Field::RodImpulseCoefficient, Field::RodUtilizationFactor,
                              Field::RodImpulseResistance, Field::RodResistance}) {
      window_.SetText(field, "");
    }
  }

  GroundingWindow& window_;
  TGroundingInput input_;
  TGroundingResult result_;
  double main_current_ = 0;
  double rod_group_current_ = 0;
  double rod_group_resistance_ = 0;
  double rod_current_ = 0;
  double main_impulse_alone_ = 0;
};

}  // namespace

namespace {

// The record of a listener that keeps no texts, filled again at each run on this thread: its
// texts stay empty, and a loop of runs builds and clears no record. A listener that runs Go
// from inside Finished gets a record of its own.
class ReusedRecord {
 public:
  ReusedRecord() : record_(in_use_ ? own_.emplace() : Scratch()), reused_(!in_use_) {
    in_use_ = true;
  }
  ~ReusedRecord() {
    if (reused_) in_use_ = false;
  }
  ReusedRecord(const ReusedRecord&) = delete;
  ReusedRecord& operator=(const ReusedRecord&) = delete;
  CalculationRecord& Get() { return record_; }

 private:
  static CalculationRecord& Scratch() {
    thread_local CalculationRecord record;
    return record;
  }
  static thread_local bool in_use_;

  std::optional<CalculationRecord> own_;
  CalculationRecord& record_;
  bool reused_;
};

thread_local bool ReusedRecord::in_use_ = false;

}  // namespace

void Go(GroundingWindow& window, CalculationListener* listener) {
  if (listener == nullptr) {
    Calculation(window).Run();
    return;
  }
  if (!listener->KeepsTexts()) {
    Calculation calculation(window);
    calculation.Run();
    ReusedRecord record;
    calculation.Fill(record.Get());
    listener->Finished(record.Get());
    return;
  }
  CalculationRecord record;
  RunRecorder recorder(window, record);
  Calculation calculation(recorder);
  calculation.Run();
  calculation.Fill(record);
  listener->Finished(record);
}

}  // namespace terrak
