// The catalogue of staff candidates.

#include <array>

#include "core/staff.h"
#include "core/world_tables.h"

namespace {

// Holds only what is personal. Ability, bonus, salary and card come from the grade, so two
// candidates of one grade differ in number, name and pictures alone.
struct Candidate {
  const char* name;
  Grade grade;
  const char* portrait;
  const char* head;
};

/// Seeding adds the candidates before this number, and the migration the rest.
constexpr int kFirstLaterCandidate = 22;

// A candidate's position is the number stored in the save. Positions 0 to 21 are seeded, ending
// with 咕咕獭, and 22 to 25 come with the migration, starting with 九苓. Inserting a row higher up
// would renumber those after it and push one across that split, so new rows belong at the end.
constexpr std::array kCandidates{
    Candidate{"明月", kGradeB, "Juese/B级角色/B级男1", "Juese/角色大头/B级男大头1"},
    Candidate{"清风", kGradeB, "Juese/B级角色/B级男2", "Juese/角色大头/B级男大头2"},
    Candidate{"沐阳", kGradeB, "Juese/B级角色/B级男3", "Juese/角色大头/B级男大头3"},
    Candidate{"玉轩", kGradeB, "Juese/B级角色/B级男4", "Juese/角色大头/B级男大头4"},
    Candidate{"风华", kGradeB, "Juese/B级角色/B级男5", "Juese/角色大头/B级男大头5"},
    Candidate{"紫梦", kGradeB, "Juese/B级角色/B级女1", "Juese/角色大头/B级女大头1"},
    Candidate{"雨霖", kGradeB, "Juese/B级角色/B级女2", "Juese/角色大头/B级女大头2"},
    Candidate{"瑞雪", kGradeB, "Juese/B级角色/B级女3", "Juese/角色大头/B级女大头3"},
    Candidate{"墨羽", kGradeB, "Juese/B级角色/B级女4", "Juese/角色大头/B级女大头4"},
    Candidate{"瑶琳", kGradeB, "Juese/B级角色/B级女5", "Juese/角色大头/B级女大头5"},
    Candidate{"琪华", kGradeA, "Juese/A级员工2", "Juese/角色大头/A级女大头2"},
    Candidate{"玉清", kGradeA, "Juese/A级女3", "Juese/角色大头/A级女大头3"},
    Candidate{"雅馨", kGradeA, "Juese/A级女4", "Juese/角色大头/A级女大头4"},
    Candidate{"沁蕊", kGradeA, "Juese/A级男1", "Juese/角色大头/A级男大头1"},
    Candidate{"幻瑶", kGradeA, "Juese/A级男2", "Juese/角色大头/A级男大头2"},
    Candidate{"紫霜", kGradeA, "Juese/A级男3", "Juese/角色大头/A级男大头3"},
    Candidate{"鹤七川", kGradeS, "Juese/男老板_S", "Juese/角色大头/S级男大头1"},
    Candidate{"云栖砚", kGradeS, "Juese/男服务员1", "Juese/角色大头/S级男大头2"},
    Candidate{"顾星禾", kGradeS, "Juese/A级员工1", "Juese/角色大头/S级女大头1"},
    Candidate{"青禾露", kGradeS, "Juese/n老板", "Juese/角色大头/S级女大头3"},
    Candidate{"霁初晴", kGradeS, "Juese/S级女1", "Juese/角色大头/S级女大头2"},
    Candidate{"咕咕獭", kGradeS, "Juese/咕咕獭", "Juese/角色大头/咕咕獭大头"},
    Candidate{"九苓", kGradeS, "Juese/九苓", "Juese/角色大头/九苓大头"},
    Candidate{"棠汐", kGradeS, "Juese/棠汐", "Juese/角色大头/棠汐大头"},
    Candidate{"芷岚", kGradeS, "Juese/芷岚", "Juese/角色大头/芷岚大头"},
    Candidate{"砚舟", kGradeS, "Juese/砚舟", "Juese/角色大头/砚舟大头"},
};

// The range is half open: `end` itself is not added, and equal bounds add nothing. This lets
// seeding and migration share one boundary without a gap or an overlap.
void add_candidates(PlayerData& data, int first, int end) {
  for (int number = first; number < end; ++number) {
    const Candidate& candidate = engine::at(kCandidates, number);
    // Each candidate starts with the picture for not hired, whatever the grade.
    data.Chanpinyingxiao({.Num = number,
                          .name = candidate.name,
                          .yuangong_jibie = candidate.grade.text,
                          .yuangong_jaicheng = candidate.grade.ability,
                          .yuangong_zhenjiacheng = candidate.grade.bonus,
                          .yuangong_gongzi = candidate.grade.salary,
                          .yuangong_Photo = candidate.portrait,
                          .yuangong_Photo_Datou = candidate.head,
                          .yuangong_shuomingbeijing = candidate.grade.card,
                          .yuangong_shifoubeizhaopin_beijingtu = kNotHiredPicture});
  }
}

}  // namespace

// Adds numbers 0 to 21.
void seed_candidates(PlayerData& data) { add_candidates(data, 0, kFirstLaterCandidate); }

// Meant for a list that already holds the seeded candidates, so that numbers go on from 21 to 22.
// Nothing here looks for rows already present, so the caller has to see that it runs once for a
// save.
void add_later_candidates(PlayerData& data) {
  add_candidates(data, kFirstLaterCandidate, std::ssize(kCandidates));
}
