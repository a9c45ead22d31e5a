#pragma once

namespace engine {

/// Sets the process's heap up for pictures. Left alone, the C library maps each one afresh and unmaps it
/// after its upload, and those page faults cost more than the decoding. The price is that the process keeps
/// the most memory it has ever used. Call it before the first thread starts.
void prepareHeapForPictures();

} // namespace engine
