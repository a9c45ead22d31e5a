/*
 * Draws one sheet, t.png, that shows the kit's shapes, emblems and lettering together over the
 * lobby backdrop.
 */
#include "kit/Kit.h"
using namespace baker;
const Recipe recipe([](Bakery& out) { out.pictureAt("t.png",1280,720,[](Canvas&c){ backdrop(c,c.box(),lobbyPalette); logo(c,{640,90},320);
// `i` is raised before the large emblem is drawn, so the first room's stands at 180 - 60 = 120
// with no turn, and the second room's is the one that glows.
int i=0; for(auto&p:roomPalettes){ for(int k=0;k<3;k++) emoji(c,p.emblems[k],{60+i*70,220},64); i++; emoji(c,p.emblems[0],{i*180-60,620},170,{.turn=i*3-3,.glow=i==2?sunlight:clear,.outline=i>3?white:clear});}
star(c,{60,340},40);chip(c,{160,340},40);coin(c,{260,340},40);coin(c,{340,340},40,60);chipStack(c,{440,370},40,6);sparkle(c,{530,340},30);ribbon(c,{580,300,380,80},red,"BIG WIN");
// The lamps' rectangle is 7 further in, along the middle of the 14-wide rim.
plate(c,{1000,290,220,120},{.fill=purple,.rim=14});bulbs(c,rounded({1007,297,206,106},10),26,4,0);disc(c,{80,460},45);emoji(c,"⚙️",{80,460},56);well(c,{150,430,240,56},pill);
text(c,"MAX\nBET",{470,460},{.size=40});text(c,"JACKPOT 10",{760,460},{.size=70,.fill=gold,.outline=cocoa,.arch=20,.glow=sunlight});badge(c,starShape({1100,480},55,12,.8),{.fill=red});caption(c,"Total Bet",{700,220},28);});});
