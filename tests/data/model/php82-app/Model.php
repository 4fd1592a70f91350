<?php
namespace App\Models;

abstract class Model
{
    protected array $attributes = [];

    public function save(bool $touch = true): bool
    {
        return true;
    }

    abstract public function greet(string $greeting): string;
}
