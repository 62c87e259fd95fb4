// The PNG block compression library: arbitrary bytes stored as the rows of
// an 8-bit grey PNG image, the exact length in a text chunk. Only the round
// trip is promised: decompressing a compression gives the bytes back.
#pragma once

extern "C" {

// The library hands its output to the write callback, in as many calls as it
// likes; the read callback copies at most `count` bytes of the remaining
// input and answers how many it copied.
typedef long (*CPRWriteProc)(void* context, const void* bytes, long count);
typedef long (*CPRReadProc)(void* context, void* buffer, long count);

// 0 on success; non-zero when the input cannot be compressed or a callback
// took less than it was given.
int CPRCompressBlockPNG(CPRWriteProc write, int mode, const void* input, long count, void* context);
// 0 on success; non-zero for input that is not a block of ours.
int CPRDecompressPNG(CPRReadProc read, CPRWriteProc write, long blockSize, void* context);
}

// Blocks whose image would exceed this many bytes are refused.
inline constexpr long kCPRMaxBlockBytes = 64L << 20;
