#pragma once

struct ChongZhiData;

// Real-money purchases, which the activity carries out. The diamonds themselves come from the server.
namespace payment {

void start(const ChongZhiData& product);
// 0 paid, 1 cancelled, anything else failed.
void finish(int result);

}  // namespace payment
