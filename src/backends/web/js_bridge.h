#pragma once
// The page's side of the web backend (library.js). Texts go as pointer and length of
// UTF-8; colours as 0..1 floats.
extern "C" {
// Canvas 2D.
void lq_canvas_size(int* backingWidth, int* backingHeight, double* cssWidth, double* cssHeight);
void lq_canvas_begin(float r, float g, float b, float a, float scale, float offsetX, float offsetY,
                     int wholeWindow);
// Begins a frame drawn only inside `count` rectangles of backing pixels (x, y, width,
// height each in `rects`), cleared first.
void lq_canvas_begin_part(float r, float g, float b, float scale, float offsetX, float offsetY,
                          const float* rects, int count, int wholeWindow);
// Fills the whole canvas, outside the game's letterboxed area too.
void lq_canvas_cover(float r, float g, float b, float a);
void lq_canvas_rrect(float left, float top, float width, float height, float radius, float r,
                     float g, float b, float a);
void lq_canvas_ring(float cx, float cy, float outer, float inner, float fill, float r, float g,
                    float b, float a);
// Faces by FontFace number. lq_canvas_face returns the face the page can draw now: the
// one asked for once its files have loaded (asking starts the load), the sans face (0)
// until then.
int lq_canvas_face(int face);
void lq_canvas_text(const char* text, int length, float x, float y, float size, int bold, int face,
                    float r, float g, float b, float a);
double lq_canvas_measure(const char* text, int length, float size, int bold, int face);
void lq_canvas_end();

// The page's store (shell/store.js). read returns a malloc'd text of `*length` bytes
// (the caller frees it) or null; write and copy return 0 when written, 1 for a full
// quota, 2 when storage is unavailable, 3 when another tab owns the store. notice tells
// the player (0 progress kept aside, 1 a store of a later version left alone).
char* lq_storage_read(const char* key, int* length);
int lq_storage_write(const char* key, const char* value, int length);
int lq_storage_copy(const char* from, const char* to);
void lq_storage_notice(int kind);
void lq_storage_persist();

// Services.
// Calls fn(arg) at the page's next idle moment, or after timeoutMs at the latest.
void lq_when_idle(void (*fn)(void*), void* arg, int timeoutMs);
void lq_console(int error, const char* text, int length);
void lq_clipboard_write(const char* text, int length);
void lq_open_link(const char* url, int length);
int lq_vibrate(int milliseconds);
// Notifications: permission 0 unsupported, 1 not asked, 2 granted, 3 denied; notify_at
// sets the one pending reminder (1 when set), notify_cancel withdraws it.
int lq_notify_permission();
void lq_notify_ask();
int lq_notify_at(const char* title, int titleLength, const char* body, int bodyLength,
                 double delayMs);
void lq_notify_cancel();

// The screen reader's mirror of the screen (JSON, reader_codec.h) and its live region.
void lq_reader_show(const char* json, int length);
void lq_reader_announce(const char* text, int length);

// WebAudio. Clips are uploaded once as mono float samples; the page plays them on nodes.
int lq_audio_ready();
int lq_audio_has(const char* clip);
void lq_audio_upload(const char* clip, const float* samples, int count, int sampleRate);
// One part of a clip, at `offset` of its `total` samples; the clip is there once its last
// part is.
void lq_audio_upload_part(const char* clip, const float* samples, int count, int offset, int total,
                          int sampleRate);
void lq_audio_play(int source, const char* clip, int loop, float volume);
void lq_audio_pause(int source);
void lq_audio_one_shot(int source, const char* clip, float volume);
void lq_audio_release(int source);
}
