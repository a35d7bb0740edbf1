// SPDX-License-Identifier: GPL-3.0-or-later
/* Preloaded into a Qt program under X11: writes the CLOCK_MONOTONIC time, in
 * nanoseconds, of the first picture put on a window to the file named by
 * BENCH_PREMIERE_PEINTURE, followed by the processor time the process had used by
 * then (all its threads), then steps aside. Qt's xcb back end shows a painted
 * window with one of the three calls below, so the first of them is the first paint. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

extern "C" {

typedef struct { unsigned int sequence; } cookie_t;

static void noter()
{
    static int fait = 0;
    if (fait)
        return;
    fait = 1;
    struct timespec t, cpu;
    clock_gettime(CLOCK_MONOTONIC, &t);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const char* chemin = getenv("BENCH_PREMIERE_PEINTURE");
    if (chemin == NULL)
        return;
    FILE* f = fopen(chemin, "w");
    if (f == NULL)
        return;
    fprintf(f, "%lld %lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec,
            (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    fclose(f);
}

/* The real function: the xcb libraries come with Qt's platform plugin, loaded locally,
 * so they are asked by name rather than through the global scope. */
static void* reelle(const char* bibliotheque, const char* nom)
{
    void* f = dlsym(RTLD_NEXT, nom);
    if (f == NULL) {
        void* b = dlopen(bibliotheque, RTLD_LAZY | RTLD_NOLOAD);
        if (b != NULL)
            f = dlsym(b, nom);
    }
    if (f == NULL)
        abort();
    return f;
}

#define SUIVANTE(bibliotheque, nom) \
    static void* suivante = NULL; \
    if (suivante == NULL) \
        suivante = reelle(bibliotheque, nom);

cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width, uint16_t total_height,
                           uint16_t src_x, uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x,
                           int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset)
{
    SUIVANTE("libxcb-shm.so.0", "xcb_shm_put_image")
    noter();
    return ((cookie_t(*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, int16_t,
                         int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t))suivante)(
        c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y, depth, format,
        send_event, shmseg, offset);
}

cookie_t xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width, uint16_t height,
                       int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                       const uint8_t* data)
{
    SUIVANTE("libxcb.so.1", "xcb_put_image")
    noter();
    return ((cookie_t(*)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                         uint32_t, const uint8_t*))suivante)(c, format, drawable, gc, width, height, dst_x, dst_y,
                                                             left_pad, depth, data_len, data);
}

cookie_t xcb_copy_area(void* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x, int16_t src_y, int16_t dst_x,
                       int16_t dst_y, uint16_t width, uint16_t height)
{
    SUIVANTE("libxcb.so.1", "xcb_copy_area")
    noter();
    return ((cookie_t(*)(void*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t, uint16_t,
                         uint16_t))suivante)(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
}

}
