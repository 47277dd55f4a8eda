#include "calc/go.h"

#include <cstdint>
#include <string>

#include "calc/grounding_input.h"
#include "calc/grounding_result.h"
#include "calc/impulse_table.h"
#include "calc/main_electrode.h"
#include "calc/rods.h"
#include "calc/utilization_factors.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak {

namespace {

using enum TEditBox;

// One run: a fresh record, filled step by step; every result text goes out as soon as it is
// formed, so an error leaves exactly the earlier writes behind.
class TCalculation {
 public:
  explicit TCalculation(TGroundingWindow& window) : window_(window) {}

  void Run() {
    ReadCommonInputs();
    ReadCrossSection();
    result_.RayUtilizationFactor = RayGroupFactor(input_.RayCount, input_.RayLength);
    ComputeMainElectrode();
    input_.Reinforce = window_.CheckBox3Checked();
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

 private:
  std::int32_t ReadInteger(TEditBox edit) { return TextToInteger(window_.EditText(edit)); }
  double ReadReal(TEditBox edit) { return Store(TextToReal(window_.EditText(edit))); }
  double ReadCentimetres(TEditBox edit) {
    return Store(Extended(TextToReal(window_.EditText(edit))) / 100);
  }
  void Write(TEditBox edit, double value, int decimals) {
    window_.SetEditText(edit, FixedText(value, 8, decimals));
  }

  void ReadCommonInputs() {
    input_.SoilResistivity = TextToInteger(window_.ComboBox2Text());
    input_.Depth = ReadReal(Edit10);
    input_.LightningCurrent = ReadInteger(Edit1);
    input_.RayCount = ReadInteger(Edit2);
    input_.RayLength = ReadReal(Edit3);
  }

  void ReadCrossSection() {
    input_.Section = window_.RadioGroup1ItemIndex() == 0 ? TElectrodeSection::esPipe
                                                         : TElectrodeSection::esStrip;
    if (input_.Section == TElectrodeSection::esPipe) {
      input_.ElectrodeDiameter = ReadCentimetres(Edit11);
      return;
    }
    input_.StripThickness = ReadCentimetres(Edit5);
    input_.StripWidth = ReadCentimetres(Edit6);
    input_.ElectrodeDiameter = EquivalentDiameter(input_.StripThickness, input_.StripWidth);
    window_.SetEditText(Edit11, GeneralText((Extended(input_.ElectrodeDiameter) * 100).value()));
  }

  void ComputeMainElectrode() {
    result_.MainResistance = 0;
    // A page index that names no layout reads nothing more and leaves the resistance at 0.
    input_.Layout = static_cast<TElectrodeLayout>(window_.PageControl1ActivePageIndex());
    if (input_.Layout == TElectrodeLayout::elContour) {
      ReadContour();
    } else if (input_.Layout == TElectrodeLayout::elVertical) {
      input_.AngleSteel = window_.CheckBox1Checked();
    }
    result_.MainResistance = SpreadingResistance(input_);
  }

  void ReadContour() {
    input_.ContourShape = window_.RadioGroup2ItemIndex() == 0 ? TContourShape::csDiameter
                                                              : TContourShape::csRectangle;
    if (input_.ContourShape == TContourShape::csDiameter) {
      input_.ContourDiameter = ReadReal(Edit15);
      return;
    }
    input_.ContourLength = ReadReal(Edit16);
    input_.ContourWidth = ReadReal(Edit17);
    input_.ContourDiameter = EquivalentDiameter(input_.ContourLength, input_.ContourWidth);
    window_.SetEditText(Edit15, GeneralText(input_.ContourDiameter));
  }

  void ReadRods() {
    input_.RodCount = ReadInteger(Edit13);
    input_.RodLength = ReadInteger(Edit4);
    input_.RodDiameter = ReadCentimetres(Edit12);
    // The rods' soil is chosen by position in the list, not by the text; no item leaves 0.
    constexpr std::int32_t kListResistivity[] = {100, 500, 1000};
    const int item = window_.ComboBox1ItemIndex();
    if (item >= 0 && item < 3) input_.RodSoilResistivity = kListResistivity[item];
  }

  void ComputeRods() {
    Write(Edit22, result_.MainResistance, 8);
    result_.RodResistance = RodSpreadingResistance(input_.RodSoilResistivity, input_.Depth,
                                                   input_.RodLength, input_.RodDiameter);
    Write(Edit20, result_.RodResistance, 8);
    const double rodGroupResistance = Store(Extended(result_.RodResistance) / input_.RodCount);
    const TCurrentSplit split =
        SplitCurrent(rodGroupResistance, result_.MainResistance, input_.LightningCurrent);
    mainCurrent_ = split.MainCurrent;
    rodGroupCurrent_ = split.RodGroupCurrent;
  }

  // Without rods the total is the stationary resistance; natural grounding does not enter it.
  void WritePlainResult() {
    const std::string text = FixedText(result_.MainResistance, 8, 8);
    window_.SetEditText(Edit22, text);
    window_.SetEditText(Edit19, text);
    mainCurrent_ = input_.LightningCurrent;
  }

  void ComputeMainImpulse() {
    result_.ElectrodeCurrent = Store(Extended(mainCurrent_) / input_.RayCount);
    Write(Edit7, result_.ElectrodeCurrent, 8);
    // The ray length is the length also for the contour and the vertical electrode.
    result_.ImpulseCoefficient = LookupImpulseCoefficient(input_.SoilResistivity, input_.RayLength,
                                                          result_.ElectrodeCurrent);
    Write(Edit8, result_.ImpulseCoefficient, 2);
    result_.MainImpulseResistance =
        Store((Extended(result_.MainResistance) * result_.ImpulseCoefficient) /
              (Extended(input_.RayCount) * result_.RayUtilizationFactor));
  }

  void ComputeNaturalGrounding() {
    input_.NaturalGrounding = window_.CheckBox2Checked();
    if (input_.NaturalGrounding) {
      input_.NaturalResistance = TextToReal(window_.EditText(Edit23));
      result_.MainImpulseResistance =
          Store(ParallelResistance(input_.NaturalResistance, result_.MainImpulseResistance));
    }
    Write(Edit9, result_.MainImpulseResistance, 8);
  }

  void ComputeRodImpulse() {
    const double rodCurrent = Store(Extended(rodGroupCurrent_) / input_.RodCount);
    result_.RodImpulseCoefficient =
        LookupImpulseCoefficient(input_.RodSoilResistivity, input_.RodLength, rodCurrent);
    Write(Edit14, result_.RodImpulseCoefficient, 2);
    // The current of one rod, not a resistance, is the factor here.
    result_.RodImpulseResistance = Store(Extended(rodCurrent) * result_.RodImpulseCoefficient);
    Write(Edit18, result_.RodImpulseResistance, 2);
    result_.RodUtilizationFactor = RodGroupFactor(input_.RodCount, MainLength(input_),
                                                  input_.RodLength, result_.RayUtilizationFactor);
    Write(Edit21, result_.RodUtilizationFactor, 2);
    result_.TotalResistance =
        Store(ParallelResistance(result_.RodImpulseResistance, result_.MainImpulseResistance) /
              result_.RodUtilizationFactor);
    Write(Edit19, result_.TotalResistance, 2);
  }

  void EmptyRodFields() {
    for (const TEditBox edit : {Edit14, Edit21, Edit18, Edit20}) window_.SetEditText(edit, "");
  }

  TGroundingWindow& window_;
  TGroundingInput input_;
  TGroundingResult result_;
  double mainCurrent_ = 0;
  double rodGroupCurrent_ = 0;
};

}  // namespace

void Go(TGroundingWindow& window) {
  TCalculation(window).Run();
}

}  // namespace terrak
