// The saved input set: what is written reads back the same in either decimal mark, a file is
// read by one set of rules (every key, each of its kind), and a file with a fault is refused for
// that fault, the first in a fixed order.
#include "inputset/saved_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/control_names.h"
#include "inputset/defaults.h"
#include "inputset/problem.h"

namespace terrak {
namespace {

using Kind = InputSetProblem::Kind;
using Json = nlohmann::ordered_json;

InputSet Example(char mark) {
  InputSet set = DefaultInputSet(mark);
  set.Text(Field::Depth) = mark == ',' ? "0,75" : "0.75";
  set.Text(Field::RayLength) = "длина 7 «x»";  // kept as typed, however odd
  set.Chosen(Choice::Section) = 1;
  set.Chosen(Choice::Layout) = 2;
  set.Chosen(Choice::RodSoil) = 2;
  set.Checked(Switch::AngleSteel) = true;
  set.protection_level = ProtectionLevel::III;
  set.object_name = "Котельная №2, \"север\"";
  return set;
}

TEST(SavedFile, ReadsBackWhatIsWrittenInEitherMark) {
  for (const char saved : {',', '.'}) {
    for (const char opened : {',', '.'}) {
      const InputSet set = Example(saved);
      InputSet expected = set;
      ChangeDecimalMark(expected, opened);
      EXPECT_EQ(ReadSavedFile(WriteSavedFile(set), opened), expected) << saved << opened;
    }
  }
  EXPECT_EQ(Example(',').Text(Field::Depth), "0,75");
  InputSet in_point = Example(',');
  ChangeDecimalMark(in_point, '.');
  EXPECT_EQ(in_point.Text(Field::Depth), "0.75");
}

TEST(SavedFile, HoldsEveryKeyAndNothingElse) {
  const Json object = Json::parse(WriteSavedFile(Example(',')));
  EXPECT_EQ(object.size(), 7u + kInputCount + kChoiceCount + kSwitchCount);
  EXPECT_EQ(object.at("format"), "terrak-input-set");
  EXPECT_EQ(object.at("version"), kFormatVersion);
  EXPECT_EQ(object.at("decimal_mark"), ",");
  EXPECT_EQ(object.at("depth"), "0,75");
  EXPECT_EQ(object.at("section"), "strip");
  EXPECT_EQ(object.at("layout"), "vertical");
  EXPECT_EQ(object.at("rod_soil_resistivity"), "1000");
  EXPECT_EQ(object.at("angle_steel"), true);
  EXPECT_EQ(object.at("reinforce"), false);
  EXPECT_EQ(object.at("protection_level"), "III");
  EXPECT_EQ(object.at("object_name"), "Котельная №2, \"север\"");
  EXPECT_EQ(object.at("resistance_limit"), "");
  EXPECT_EQ(object.at("limit_applies_to"), "installation");
}

// A file of version 1, as the program wrote it before the protection level and the object's name
// were kept, opens with none and no name, and everything else as it was.
TEST(SavedFile, AVersion1FileOpensWithNoLevelAndNoName) {
  const std::string version_1 = R"({
  "angle_steel": true, "contour_diameter": "8", "contour_length": "1", "contour_shape": "diameter",
  "contour_width": "1", "decimal_mark": ",", "depth": "0,75", "electrode_diameter": "1,4273",
  "format": "terrak-input-set", "layout": "vertical", "lightning_current": "80",
  "natural_grounding": false, "natural_resistance": "1", "ray_count": "1",
  "ray_length": "длина 7 «x»", "reinforce": false, "rod_count": "4", "rod_diameter": "0,5",
  "rod_length": "2", "rod_soil_resistivity": "1000", "section": "strip", "soil_resistivity": "100",
  "strip_thickness": "0,4", "strip_width": "4", "version": 1
})";
  InputSet expected = Example(',');
  expected.protection_level = ProtectionLevel::None;
  expected.object_name.clear();
  EXPECT_EQ(ReadSavedFile(version_1, ','), expected);
  // A later key in a version 1 file is passed over, as any key of its own.
  Json object = Json::parse(version_1);
  object["protection_level"] = "I";
  EXPECT_EQ(ReadSavedFile(object.dump(), ','), expected);
}

// The norm and what it applies to are kept from version 3 on, in either decimal mark.
TEST(SavedFile, TheNormReadsBackInEitherMark) {
  for (const char saved : {',', '.'}) {
    for (const char opened : {',', '.'}) {
      InputSet set = Example(saved);
      set.resistance_limit = saved == ',' ? "12,5" : "12.5";
      set.limit_applies_to = LimitAppliesTo::Total;
      const InputSet read = ReadSavedFile(WriteSavedFile(set), opened);
      EXPECT_EQ(read.resistance_limit, opened == ',' ? "12,5" : "12.5") << saved << opened;
      EXPECT_EQ(read.limit_applies_to, LimitAppliesTo::Total) << saved << opened;
    }
  }
}

// A file of version 2 opens with no norm and everything else as it was; the norm's keys in it
// are passed over, as any key of its own, however they read.
TEST(SavedFile, AVersion2FileOpensWithNoNorm) {
  Json object = Json::parse(WriteSavedFile(Example(',')));
  object["version"] = 2;
  object.erase("resistance_limit");
  object.erase("limit_applies_to");
  EXPECT_EQ(ReadSavedFile(object.dump(), ','), Example(','));
  object["resistance_limit"] = "0";
  object["limit_applies_to"] = "total";
  EXPECT_EQ(ReadSavedFile(object.dump(), ','), Example(','));
}

// Nothing chosen is written as the empty name and so never read back as an item.
TEST(SavedFile, NothingChosenIsWrittenAndRefusedOnReading) {
  InputSet set = DefaultInputSet(',');
  set.Chosen(Choice::RodSoil) = -1;
  const std::string bytes = WriteSavedFile(set);
  EXPECT_EQ(Json::parse(bytes).at("rod_soil_resistivity"), "");
  try {
    ReadSavedFile(bytes, ',');
    ADD_FAILURE() << "read";
  } catch (const InputSetProblem& e) {
    EXPECT_EQ(e.kind(), Kind::NotItem);
    EXPECT_EQ(e.key(), "rod_soil_resistivity");
  }
}

// The good file with one key changed; a null value removes the key.
std::string With(const std::string& key, const Json& value) {
  Json object = Json::parse(WriteSavedFile(DefaultInputSet(',')));
  if (value.is_null()) {
    object.erase(key);
  } else {
    object[key] = value;
  }
  return object.dump();
}

struct Accepted {
  const char* name;
  std::string bytes;
};

TEST(SavedFile, AcceptsWhatTheRulesAllow) {
  const std::string good = WriteSavedFile(DefaultInputSet(','));
  const Accepted cases[] = {
      {"as written", good},
      {"a byte order mark first", "\xEF\xBB\xBF" + good},
      {"keys in another order and on one line", Json::parse(good).dump()},
      {"a key of its own", With("comment", "проект 7")},
      {"a result key", With("total_resistance", "1")},
      {"version written as 1.0", With("version", 1.0)},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(ReadSavedFile(c.bytes, ','), DefaultInputSet(',')) << c.name;
  }
}

struct Refused {
  const char* name;
  std::string bytes;
  Kind kind;
  std::string key;
};

TEST(SavedFile, RefusesEachFaultForItsReason) {
  const std::string good = WriteSavedFile(DefaultInputSet(','));
  const Refused cases[] = {
      {"empty", "", Kind::Empty, ""},
      {"blank lines", "\n \r\n", Kind::Empty, ""},
      {"a byte order mark alone", "\xEF\xBB\xBF", Kind::Empty, ""},
      {"too large", good + std::string(kMaxSavedFileBytes, ' '), Kind::TooLarge, ""},
      {"not JSON", "depth=0,8\n", Kind::NotJson, ""},
      {"cut short", good.substr(0, good.size() / 2), Kind::NotJson, ""},
      {"a JSON array", "[1, 2]", Kind::NotObject, ""},
      {"another program's file", R"({"name": "report", "version": 1})", Kind::NotInputSet,
       "format"},
      {"another format", With("format", "terrak-report"), Kind::NotInputSet, "format"},
      {"format as a number", With("format", 1), Kind::NotInputSet, "format"},
      {"newer version", With("version", 4), Kind::NewerVersion, "version"},
      {"a version beyond a double",
       std::string(R"({"format": "terrak-input-set", "version": )") + "1e400}", Kind::NewerVersion,
       "version"},
      {"version as text", With("version", "1"), Kind::BadVersion, "version"},
      {"version 0", With("version", 0), Kind::BadVersion, "version"},
      {"version 1.5", With("version", 1.5), Kind::BadVersion, "version"},
      {"no version", With("version", nullptr), Kind::Missing, "version"},
      {"missing decimal mark", With("decimal_mark", nullptr), Kind::Missing, "decimal_mark"},
      {"odd decimal mark", With("decimal_mark", ";"), Kind::BadMark, "decimal_mark"},
      {"missing depth", With("depth", nullptr), Kind::Missing, "depth"},
      {"depth as a number", With("depth", 0.8), Kind::NotText, "depth"},
      {"depth as a whole number", With("depth", 1), Kind::NotText, "depth"},
      {"missing section", With("section", nullptr), Kind::Missing, "section"},
      {"unknown section", With("section", "tube"), Kind::NotItem, "section"},
      {"rods' soil as a number", With("rod_soil_resistivity", 100), Kind::NotText,
       "rod_soil_resistivity"},
      {"missing switch", With("reinforce", nullptr), Kind::Missing, "reinforce"},
      {"switch as text", With("reinforce", "true"), Kind::NotSwitch, "reinforce"},
      {"switch as 1", With("angle_steel", 1), Kind::NotSwitch, "angle_steel"},
      {"a repeated key", good.substr(0, good.rfind('}')) + R"(, "depth": "1"})", Kind::RepeatedKey,
       "depth"},
      {"bytes that are not UTF-8", With("depth", "x") + "\xFF", Kind::NotUtf8, ""},
      {"missing protection level", With("protection_level", nullptr), Kind::Missing,
       "protection_level"},
      {"unknown protection level", With("protection_level", "V"), Kind::NotItem,
       "protection_level"},
      {"protection level as a number", With("protection_level", 1), Kind::NotText,
       "protection_level"},
      {"missing object name", With("object_name", nullptr), Kind::Missing, "object_name"},
      {"object name as a number", With("object_name", 7), Kind::NotText, "object_name"},
      {"missing norm", With("resistance_limit", nullptr), Kind::Missing, "resistance_limit"},
      {"norm as a number", With("resistance_limit", 10), Kind::NotText, "resistance_limit"},
      {"norm of zero", With("resistance_limit", "0"), Kind::NotLimit, "resistance_limit"},
      {"norm below zero", With("resistance_limit", "-10"), Kind::NotLimit, "resistance_limit"},
      {"norm in the other mark", With("resistance_limit", "2.5"), Kind::NotLimit,
       "resistance_limit"},
      {"missing what the norm applies to", With("limit_applies_to", nullptr), Kind::Missing,
       "limit_applies_to"},
      {"a norm applied to nothing known", With("limit_applies_to", "ground"), Kind::NotItem,
       "limit_applies_to"},
  };
  for (const Refused& c : cases) {
    try {
      ReadSavedFile(c.bytes, ',');
      ADD_FAILURE() << c.name << " was read";
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name;
      EXPECT_EQ(e.key(), c.key) << c.name;
    }
  }
}

// With two faults, the file is refused for the first in the order of the rules: the format, the
// version, the mark, the texts, the choices, the switches; each group in the window's order.
TEST(SavedFile, TheFirstFaultInTheRulesOrderIsNamed) {
  Json object = Json::parse(WriteSavedFile(DefaultInputSet(',')));
  object["reinforce"] = "yes";
  object["section"] = "tube";
  object.erase("rod_diameter");
  object["depth"] = 1;
  const auto refused_for = [&] {
    try {
      ReadSavedFile(object.dump(), ',');
    } catch (const InputSetProblem& e) {
      return e.key();
    }
    return std::string("nothing");
  };
  EXPECT_EQ(refused_for(), "depth");
  object.erase("depth");
  EXPECT_EQ(refused_for(), "depth");
  object["depth"] = "1";
  EXPECT_EQ(refused_for(), "rod_diameter");
  object["rod_diameter"] = "1";
  EXPECT_EQ(refused_for(), "section");
  object["section"] = "pipe";
  EXPECT_EQ(refused_for(), "reinforce");
  object["version"] = 4;
  EXPECT_EQ(refused_for(), "version");
  object["version"] = 2;
  object["reinforce"] = true;
  object["protection_level"] = "0";
  EXPECT_EQ(refused_for(), "protection_level");
}

TEST(SavedFile, VersionRules) {
  for (const auto& [good, version] : std::initializer_list<std::pair<const char*, int>>{
           {"1", 1}, {"1.0", 1}, {"1e0", 1}, {"10e-1", 1}, {"2", 2}, {"0.2e1", 2}}) {
    EXPECT_EQ(CheckFormatVersion(good), version) << good;
  }
  const std::pair<const char*, Kind> bad[] = {
      {"4", Kind::NewerVersion}, {"1e400", Kind::NewerVersion}, {"0", Kind::BadVersion},
      {"-1", Kind::BadVersion},  {"-1e400", Kind::BadVersion},  {"0.5", Kind::BadVersion},
      {"1.5", Kind::BadVersion}, {"", Kind::BadVersion},        {"+1", Kind::BadVersion},
      {" 1", Kind::BadVersion},  {"one", Kind::BadVersion},     {"1x", Kind::BadVersion},
      {"inf", Kind::BadVersion}, {"nan", Kind::BadVersion},     {"1e-400", Kind::BadVersion},
  };
  for (const auto& [text, kind] : bad) {
    try {
      CheckFormatVersion(text);
      ADD_FAILURE() << "'" << text << "' was taken";
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), kind) << text;
      EXPECT_EQ(e.text(), text);
    }
  }
}

}  // namespace
}  // namespace terrak
