<?php
function name(): string { return "a"; }
function maybe(): ?static { return null; }
function nothing(): void {}
function either($a): int|false { return 1; }
function classy(): \App\Model {}
function spaced() : array
{
    return [];
}
function plain() { return 1; }
interface Maker {
    public function make(int $n): self;
    public static function create(): static;
}
