/* The entry points of the HTML export library, libhtmlgen.so. Shared by the program and the
   library.

   Texts are zero-terminated, in the catalog's code page; a null text is the empty text. Folder
   paths end in "/". A map is the text of its decimal disc indices, one a line, separated by LF,
   in the map's order. Each entry point writes a static site into the target folder and returns 0
   when it is complete, else an errno value saying why the export failed. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* One disc, by its index in "plyty". */
int _ExpPlyte(int disc, const char* catalogFolder, const char* photoFolder,
              const char* targetFolder, int languageIndex);
/* The discs of a search result; query is the searched text, lower case. */
int _ExpSzuk(const char* query, const char* resultMap, const char* catalogFolder,
             const char* photoFolder, const char* targetFolder, int languageIndex);
/* The discs of a category. */
int _ExpKateg(const char* categoryName, const char* memberMap, const char* catalogFolder,
              const char* photoFolder, const char* targetFolder, int languageIndex);
/* The whole catalog: discs 0 to discCount - 1, and the categories. */
int _ExpKatal(int discCount, const char* catalogFolder, const char* photoFolder,
              const char* targetFolder, int languageIndex);

#ifdef __cplusplus
}
#endif
