#!/usr/bin/env python3
"""Draws the search widget's pictures at their sizes (run in this folder): the list and
icon view buttons (32 x 32), the remove mark (16 x 16) and the full and empty stars (24 x 24)."""
import zlib, struct, math, sys
def png(path, w, h, fn, ss=4):
    rows=[]
    for y in range(h):
        row=bytearray([0])
        for x in range(w):
            acc=[0,0,0,0]
            for sy in range(ss):
                for sx in range(ss):
                    px=x+(sx+0.5)/ss; py=y+(sy+0.5)/ss
                    c=fn(px,py)
                    if c:
                        a=c[3]/255
                        acc[0]+=c[0]*a; acc[1]+=c[1]*a; acc[2]+=c[2]*a; acc[3]+=a
            n=ss*ss
            a=acc[3]/n
            if acc[3]>0:
                r,g,b=[int(round(acc[i]/acc[3])) for i in range(3)]
            else: r=g=b=0
            row+=bytes([r,g,b,int(round(a*255))])
        rows.append(bytes(row))
    raw=b"".join(rows)
    def chunk(t,d): return struct.pack(">I",len(d))+t+d+struct.pack(">I",zlib.crc32(t+d)&0xffffffff)
    data=b"\x89PNG\r\n\x1a\n"+chunk(b"IHDR",struct.pack(">IIBBBBB",w,h,8,6,0,0,0))+chunk(b"IDAT",zlib.compress(raw,9))+chunk(b"IEND",b"")
    open(path,"wb").write(data)

def rrect(px,py,x0,y0,x1,y1,r):
    cx=min(max(px,x0+r),x1-r); cy=min(max(py,y0+r),y1-r)
    return (px-cx)**2+(py-cy)**2<=r*r and x0<=px<=x1 and y0<=py<=y1
BLUE=(30,90,200,255); ORANGE=(240,140,20,255); DARK=(40,40,60,255); WHITE=(255,255,255,255); RED=(215,40,40,255); GOLD=(250,185,20,255)
def liste(px,py):
    for i in range(3):
        y0=5+i*9
        if (px-6)**2+(py-(y0+3))**2<=9: return ORANGE
        if rrect(px,py,11,y0+0.5,29,y0+5.5,2.5): return BLUE
    return None
def icones(px,py):
    for i in range(2):
        for j in range(2):
            x0=3+i*14; y0=3+j*14
            if rrect(px,py,x0,y0,x0+12,y0+12,3): return ORANGE if (i+j)%2 else BLUE
    return None
def supprimer(px,py):
    d=math.hypot(px-8,py-8)
    if d>7.5: return None
    # white cross
    u=(px-8)+(py-8); v=(px-8)-(py-8)
    if (abs(u)<1.6 and abs(v)<7.5) or (abs(v)<1.6 and abs(u)<7.5):
        if d<5.2: return WHITE
    return RED
def star_inside(px,py,cx,cy,R,r):
    ang=math.atan2(py-cy,px-cx)+math.pi/2
    d=math.hypot(px-cx,py-cy)
    k=(ang%(2*math.pi/5))/(2*math.pi/5)
    t=abs(k-0.5)*2  # 1 at points, 0 at inner
    # radius along this angle: interpolate between r (inner) and R (outer) linearly in polar approx
    lim=r+(R-r)*t**1.6
    return d<=lim
def plein(px,py):
    if star_inside(px,py,12,12.8,11.5,5): return DARK if not star_inside(px,py,12,12.8,9.7,4.0) else GOLD
    return None
def vide(px,py):
    if star_inside(px,py,12,12.8,11.5,5) and not star_inside(px,py,12,12.8,9.2,3.6): return (110,110,120,255)
    return None
png("vue-liste.png",32,32,liste); png("vue-icones.png",32,32,icones); png("supprimer.png",16,16,supprimer)
png("plein.png",24,24,plein); png("vide.png",24,24,vide)
