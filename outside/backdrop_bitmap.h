/* The bitmap that the background picture library paints into, and the library's one entry
   point. Shared by the program and libbackdrop.so. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SpinfolioBitmap {
  int width, height;     /* set by resize */
  int stride;            /* bytes per row, set by resize */
  unsigned char* pixels; /* rows of 32-bit pixels, 0xAARRGGBB in native byte order, set by resize */
  void* owner;           /* the caller's; the library never touches it */
  int (*resize)(struct SpinfolioBitmap* self, int width,
                int height); /* caller's; non-zero on success */
} SpinfolioBitmap;

/* Paints background picture `index` (1 to 5) into the bitmap, sized through its resize. Returns
   non-zero when a picture was painted; an unknown index, a null bitmap or a failing resize leave
   the bitmap as it was and return 0. */
int _GetPic(SpinfolioBitmap* bitmap, int index);

#ifdef __cplusplus
}
#endif
