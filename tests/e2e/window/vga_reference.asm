; The reference screen for test_vga_reference.sh: a .COM that sets the
; 80x25 colour text mode, hides the cursor, copies the 4000 bytes of
; screen.bin (character and attribute, cell by cell) into the text memory
; at B800:0000, creates the file READY in the current folder to say so, and
; waits for a key. Assembled by nasm:
;   nasm -f bin -o ref.com vga_reference.asm   (screen.bin beside it)
        org 100h
        mov ax, 0003h           ; mode 3: 80x25 text, 16 colours
        int 10h
        mov ah, 01h             ; cursor shape: start line bit 5 hides it
        mov cx, 2000h
        int 10h
        mov ax, 0B800h
        mov es, ax
        xor di, di
        mov si, screen
        mov cx, 2000
        cld
        rep movsw
        mov ah, 3Ch             ; create READY
        xor cx, cx
        mov dx, ready
        int 21h
        jc key
        mov bx, ax              ; and close it
        mov ah, 3Eh
        int 21h
key:
        xor ax, ax              ; wait for a key
        int 16h
        mov ax, 4C00h
        int 21h
ready:  db "READY", 0
screen: incbin "screen.bin"
