// Lists the code points that a typeface draws with one glyph, for the server's build: each line is a code
// point and the first code point drawn with its glyph, in order.
//
//   list_shared_glyphs TYPEFACE-FILE FACE-INDEX OUTPUT

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s TYPEFACE-FILE FACE-INDEX OUTPUT\n", argv[0]);
    return 2;
  }
  std::map<FT_UInt, std::vector<FT_ULong>> drawn_with;  // Each glyph, and the code points drawn with it.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool read = FT_Init_FreeType(&library) == 0 &&
                    FT_New_Face(library, argv[1], std::atol(argv[2]), &face) == 0 &&
                    FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
  if (read) {
    FT_UInt glyph = 0;
    for (FT_ULong code_point = FT_Get_First_Char(face, &glyph); glyph != 0;
         code_point = FT_Get_Next_Char(face, code_point, &glyph))
      drawn_with[glyph].push_back(code_point);
  }
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  if (!read) {
    std::fprintf(stderr, "%s: cannot read the Unicode map of the typeface %s\n", argv[0], argv[1]);
    return 1;
  }

  std::map<FT_ULong, FT_ULong> first_alike;
  for (const auto& [shared, code_points] : drawn_with)
    if (code_points.size() > 1)
      for (const FT_ULong code_point : code_points) first_alike[code_point] = code_points.front();
  std::FILE* output = std::fopen(argv[3], "w");
  bool written = output != nullptr;
  for (const auto& [code_point, first] : first_alike)
    written = written && std::fprintf(output, "{0x%lx, 0x%lx},\n", static_cast<unsigned long>(code_point),
                                      static_cast<unsigned long>(first)) > 0;
  if (output && std::fclose(output) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
